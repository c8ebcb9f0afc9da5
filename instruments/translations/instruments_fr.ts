<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>LedMatrix</name>
    <message>
        <location filename="../instrument_accessibility.cpp" line="108"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <location filename="../whole_file.cpp" line="16"/>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../whole_file.cpp" line="18"/>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <location filename="../whole_file.cpp" line="39"/>
        <source>the data could not be encoded</source>
        <translation>les données n’ont pas pu être codées</translation>
    </message>
</context>
<context>
    <name>XYPlot</name>
    <message>
        <location filename="../xy_plot/xy_plot.cpp" line="607"/>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot.cpp" line="608"/>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_export.cpp" line="144"/>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_export.cpp" line="145"/>
        <source>The chart could not be saved to %1: %2.</source>
        <translation>Le graphique n’a pas pu être enregistré dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>XYPlotEditDialog</name>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="49"/>
        <source>Edit chart</source>
        <translation>Modifier le graphique</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="54"/>
        <source>%1 characters at most</source>
        <translation>%1 caractères au plus</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="58"/>
        <source>Axes follow the data</source>
        <translation>Les axes suivent les données</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="71"/>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="82"/>
        <source>X min, max</source>
        <translation>X min, max</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="83"/>
        <source>Y min, max</source>
        <translation>Y min, max</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="111"/>
        <source>Channels shown</source>
        <translation>Canaux affichés</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="120"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="152"/>
        <source>X min (%1) must be less than X max (%2).</source>
        <translation>X min (%1) doit être inférieur à X max (%2).</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_edit_dialog.cpp" line="155"/>
        <source>Y min (%1) must be less than Y max (%2).</source>
        <translation>Y min (%1) doit être inférieur à Y max (%2).</translation>
    </message>
</context>
<context>
    <name>XYPlotSaveDialog</name>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="23"/>
        <source>PNG image, twice the screen&apos;s pixels (*.png)</source>
        <translation>Image PNG, deux fois les pixels de l’écran (*.png)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="25"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="27"/>
        <source>PDF document, for printing (*.pdf)</source>
        <translation>Document PDF, pour l’impression (*.pdf)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="42"/>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="54"/>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="43"/>
        <source>The chart is not saved as &quot;%1&quot;: its name must end in .png, .svg, .pdf or .csv.</source>
        <translation>Le graphique n’est pas enregistré sous « %1 » : son nom doit finir par .png, .svg, .pdf ou .csv.</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="66"/>
        <source>Light background for printing</source>
        <translation>Fond clair pour l’impression</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="68"/>
        <source>White background, dark text and traces in colours that read on paper; the chart on screen stays as it is.</source>
        <translation>Fond blanc, texte foncé et courbes dans des couleurs lisibles sur papier ; le graphique à l’écran reste tel quel.</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_save_dialog.cpp" line="28"/>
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
        <source>Zoom out: back through your zooms (-); full view (0)</source>
        <translation>Zoom arrière : retour par vos zooms (-) ; vue entière (0)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="24"/>
        <source>Zoom in (+); Ctrl + wheel: about the pointer</source>
        <translation>Zoom avant (+) ; Ctrl + molette : autour du pointeur</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="29"/>
        <source>Data cursor (C): reads the computed points; Left and Right move it from point to point</source>
        <translation>Curseur de données (C) : lit les points calculés ; Gauche et Droite le font passer d’un point à l’autre</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="37"/>
        <source>Save as PNG, SVG or CSV (Ctrl+S)</source>
        <translation>Enregistrer en PNG, SVG ou CSV (Ctrl+S)</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="27"/>
        <source>Zoom box: drag a rectangle</source>
        <translation>Zoom sur une zone : tracer un rectangle</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="33"/>
        <source>Edit the chart</source>
        <translation>Modifier le graphique</translation>
    </message>
    <message>
        <location filename="../xy_plot/xy_plot_toolbar.cpp" line="35"/>
        <source>Copy the picture (Ctrl+C)</source>
        <translation>Copier l’image (Ctrl+C)</translation>
    </message>
</context>
</TS>
