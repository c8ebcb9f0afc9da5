<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>LedMatrix</name>
    <message>
        <location filename="../instrument_accessibility.cpp" line="84"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <location filename="../whole_file.cpp" line="22"/>
        <source>the data could not be encoded</source>
        <translation>les données n’ont pas pu être codées</translation>
    </message>
    <message>
        <location filename="../whole_file.cpp" line="41"/>
        <source>only %1 of %2 bytes could be written</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits</translation>
    </message>
</context>
<context>
    <name>XYPlot</name>
    <message>
        <location filename="../xy_plot/xy_plot.cpp" line="509"/>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot.cpp" line="510"/>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot.cpp" line="658"/>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot.cpp" line="659"/>
        <source>The chart could not be saved to %1: %2.</source>
        <translation>Le graphique n’a pas pu être enregistré dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>XYPlotEditDialog</name>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="46"/>
        <source>Edit chart</source>
        <translation>Modifier le graphique</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="49"/>
        <source>Axes follow the data</source>
        <translation>Les axes suivent les données</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="62"/>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="73"/>
        <source>X min, max</source>
        <translation>X min, max</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="74"/>
        <source>Y min, max</source>
        <translation>Y min, max</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="90"/>
        <source>Channels shown</source>
        <translation>Canaux affichés</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="99"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>XYPlotSaveDialog</name>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="6"/>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="11"/>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="11"/>
        <source>CSV data (*.csv)</source>
        <translation>Données CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>XYPlotToolbar</name>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="17"/>
        <source>Resume: show the latest data (P)</source>
        <translation>Reprendre : afficher les dernières données (P)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="19"/>
        <source>Pause: freeze the picture (P)</source>
        <translation>Pause : figer l’image (P)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="21"/>
        <source>Zoom out (-); full view (0)</source>
        <translation>Zoom arrière (-) ; vue entière (0)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="23"/>
        <source>Zoom in (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="25"/>
        <source>Zoom box: drag a rectangle</source>
        <translation>Zoom sur une zone : tracer un rectangle</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="27"/>
        <source>Data cursor (C); Left and Right move it from point to point</source>
        <translation>Curseur de mesure (C) ; les flèches gauche et droite le déplacent de point en point</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="30"/>
        <source>Edit the chart</source>
        <translation>Modifier le graphique</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="32"/>
        <source>Copy the picture (Ctrl+C)</source>
        <translation>Copier l’image (Ctrl+C)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="34"/>
        <source>Save as PNG or CSV (Ctrl+S)</source>
        <translation>Enregistrer en PNG ou CSV (Ctrl+S)</translation>
    </message>
</context>
</TS>
