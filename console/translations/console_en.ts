<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>AdaptiveCurve</name>
    <message>
        <location filename="../adaptive_curve.cpp" line="15"/>
        <source>MVDR : 0 dB vers la cible</source>
        <translation>MVDR: 0 dB towards the target</translation>
    </message>
</context>
<context>
    <name>ChartSetup</name>
    <message>
        <location filename="../chart_setup.cpp" line="37"/>
        <source>bin %1</source>
        <translation>bin %1</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="38"/>
        <source>bin %1 · %2°</source>
        <translation>bin %1 · %2°</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="52"/>
        <source>angle %1° · rayon %2</source>
        <translation>angle %1° · radius %2</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="74"/>
        <source>Faisceau1</source>
        <translation>Beam1</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="75"/>
        <source>faisceau2</source>
        <translation>beam2</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="76"/>
        <source>faisceau3</source>
        <translation>beam3</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="77"/>
        <source>faisceau4</source>
        <translation>beam4</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="78"/>
        <source>faisceau5</source>
        <translation>beam5</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="79"/>
        <source>faisceau6</source>
        <translation>beam6</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="80"/>
        <source>faisceau7</source>
        <translation>beam7</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="81"/>
        <source>faisceau8</source>
        <translation>beam8</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="82"/>
        <source>faisceau9</source>
        <translation>beam9</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="83"/>
        <source>faisceau10</source>
        <translation>beam10</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="84"/>
        <source>faisceau11</source>
        <translation>beam11</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="85"/>
        <source>faisceau12</source>
        <translation>beam12</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="86"/>
        <source>faisceau13</source>
        <translation>beam13</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="87"/>
        <source>faisceau14</source>
        <translation>beam14</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="88"/>
        <source>faisceau15</source>
        <translation>beam15</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="89"/>
        <source>faisceau16</source>
        <translation>beam16</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="96"/>
        <source>Beamforming FFT</source>
        <translation>Beamforming FFT</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="104"/>
        <source>Faisceau résultant beamformer</source>
        <translation>Beamformer resultant beam</translation>
    </message>
    <message>
        <location filename="../chart_setup.cpp" line="112"/>
        <source>Faisceau résultant</source>
        <translation>Resultant beam</translation>
    </message>
</context>
<context>
    <name>DirectionMarks</name>
    <message>
        <location filename="../direction_marks.cpp" line="24"/>
        <source>cible %1°</source>
        <translation>target %1°</translation>
    </message>
    <message>
        <location filename="../direction_marks.cpp" line="26"/>
        <source>brouilleur %1°</source>
        <translation>jammer %1°</translation>
    </message>
    <message>
        <location filename="../direction_marks.cpp" line="39"/>
        <source>angle (°)</source>
        <translation>angle (°)</translation>
    </message>
</context>
<context>
    <name>FloorLine</name>
    <message>
        <location filename="../floor_line.cpp" line="10"/>
        <source>plancher −60 dB (plus bas : tracé à −80)</source>
        <translation>floor −60 dB (below: drawn at −80)</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <location filename="../guide_window.cpp" line="31"/>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <location filename="../guide_window.cpp" line="35"/>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../guide_window.cpp" line="36"/>
        <source>Revenir à l&apos;endroit précédent du guide (Alt+Gauche)</source>
        <translation>Back to the previous place in the guide (Alt+Left)</translation>
    </message>
    <message>
        <location filename="../guide_window.cpp" line="40"/>
        <source>Sommaire</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location filename="../guide_window.cpp" line="41"/>
        <source>Revenir au début du guide (Alt+Haut)</source>
        <translation>Back to the top of the guide (Alt+Up)</translation>
    </message>
</context>
<context>
    <name>KnobChoiceTips</name>
    <message>
        <location filename="../knob_choice_tips.cpp" line="28"/>
        <source> · faisceau le plus proche : %1</source>
        <translation> · nearest beam: %1</translation>
    </message>
    <message>
        <location filename="../knob_choice_tips.cpp" line="59"/>
        <source>cible %1°</source>
        <translation>target %1°</translation>
    </message>
    <message>
        <location filename="../knob_choice_tips.cpp" line="52"/>
        <source> · hors des secteurs</source>
        <translation> · outside the sectors</translation>
    </message>
    <message>
        <location filename="../knob_choice_tips.cpp" line="47"/>
        <source> · secteur %1</source>
        <translation> · sector %1</translation>
    </message>
    <message>
        <location filename="../knob_choice_tips.cpp" line="34"/>
        <source> · faisceaux %1</source>
        <translation> · beams %1</translation>
    </message>
    <message>
        <location filename="../knob_choice_tips.cpp" line="70"/>
        <source>brouilleur %1°</source>
        <translation>jammer %1°</translation>
    </message>
    <message>
        <location filename="../knob_choice_tips.cpp" line="75"/>
        <source> · faisceau supprimé %1 s&apos;il est dans la fenêtre</source>
        <translation> · suppressed beam %1 if it is in the window</translation>
    </message>
    <message>
        <location filename="../knob_choice_tips.cpp" line="81"/>
        <source>, supprimé s&apos;il est dans la fenêtre</source>
        <translation>, suppressed if it is in the window</translation>
    </message>
</context>
<context>
    <name>TDeviceSelector</name>
    <message>
        <location filename="../TDeviceSelector.ui" line="31"/>
        <source>Principe du beamformer</source>
        <translation>Beamformer principle</translation>
    </message>
    <message>
        <location filename="../TDeviceSelector.ui" line="52"/>
        <source>Réalisée par J. Martin</source>
        <translation>Made by J. Martin</translation>
    </message>
    <message>
        <location filename="../TDeviceSelector.ui" line="77"/>
        <source>Aout 2012</source>
        <translation>August 2012</translation>
    </message>
    <message>
        <location filename="../TDeviceSelector.ui" line="102"/>
        <source>Laboratoire Radar et Télécoms</source>
        <translation>Radar and Telecoms Laboratory</translation>
    </message>
    <message>
        <location filename="../TDeviceSelector.ui" line="121"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../TForm1.ui" line="8"/>
        <source>Formation du faisceau par le calcul en réception MIMO</source>
        <translation>Digital receive beamforming, MIMO</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="19"/>
        <source>Console de formation de faisceau</source>
        <translation>Beamforming console</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="28"/>
        <source>Beamforming FFT</source>
        <translation>Beamforming FFT</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="29"/>
        <source>Niveaux des 16 faisceaux en dB</source>
        <translation>Levels of the 16 beams in dB</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="39"/>
        <source>Angle 0</source>
        <translation>Angle 0</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="43"/>
        <source>Secteur mobile en cours de traitement</source>
        <translation>Sector of the mobile being processed</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="44"/>
        <source>Secteur de la cible, de 0 à 15</source>
        <translation>Target sector, 0 to 15</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="57"/>
        <source>Secteur mobile en attente</source>
        <translation>Sector of the waiting mobile</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="58"/>
        <source>Secteur du brouilleur, de 0 à 15</source>
        <translation>Jammer sector, 0 to 15</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="74"/>
        <location filename="../TForm1.ui" line="298"/>
        <source>angle 90</source>
        <translation>angle 90</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="88"/>
        <source>Position téléphones mobiles</source>
        <translation>Mobile phone positions</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="96"/>
        <location filename="../TForm1.ui" line="104"/>
        <source>gisement mobile</source>
        <translation>mobile bearing</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="112"/>
        <source>en cours de traitement</source>
        <translation>being processed</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="120"/>
        <source>en attente</source>
        <translation>waiting</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="124"/>
        <source>Gisement mobile en cours de traitement</source>
        <translation>Bearing of the mobile being processed</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="125"/>
        <source>Azimut de la cible, de 0 à 90 degrés</source>
        <translation>Target azimuth, 0 to 90 degrees</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="139"/>
        <source>Gisement mobile en attente</source>
        <translation>Bearing of the waiting mobile</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="140"/>
        <source>Azimut du brouilleur, de 0 à 90 degrés</source>
        <translation>Jammer azimuth, 0 to 90 degrees</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="165"/>
        <source>Paramétrage  Faisceau</source>
        <translation>Beam  settings</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="169"/>
        <location filename="../TForm1.ui" line="188"/>
        <source>fenetre hanning</source>
        <translation>Hann window</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="170"/>
        <source>Pondération de Hann sur les 32 éléments</source>
        <translation>Hann weighting over the 32 elements</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="177"/>
        <location filename="../TForm1.ui" line="195"/>
        <source>Analyse interférence</source>
        <translation>Interference scan</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="178"/>
        <source>Calcule les 16 faisceaux, sans suppression du brouilleur</source>
        <translation>Computes all 16 beams, without jammer suppression</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="203"/>
        <location filename="../TForm1.ui" line="207"/>
        <source>Autoadaptation</source>
        <translation>Auto-adapt</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="208"/>
        <source>Balayage automatique : un calcul par seconde</source>
        <translation>Automatic scan: one computation per second</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="226"/>
        <source>Mode manuel</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="230"/>
        <location filename="../TForm1.ui" line="235"/>
        <source>calcul</source>
        <translation>compute</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="231"/>
        <source>Un calcul en mode manuel</source>
        <translation>One computation in manual mode</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="241"/>
        <location filename="../TForm1.ui" line="253"/>
        <source>16 faisceaux virtuels</source>
        <translation>16 virtual beams</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="257"/>
        <source>Chaîne de pondération</source>
        <translation>Weighting chain</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="269"/>
        <source>A réglage amplitude</source>
        <translation>A amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="276"/>
        <source>P réglage phase</source>
        <translation>P phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="280"/>
        <source>Faisceau résultant beamformer</source>
        <translation>Beamformer resultant beam</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="281"/>
        <source>Faisceau résultant en dB</source>
        <translation>Resultant beam in dB</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="291"/>
        <source>angle 0</source>
        <translation>angle 0</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="302"/>
        <source>Puissance de calcul</source>
        <translation>Computing power</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="307"/>
        <source>Puissance calcul formation faisceaux FFT 24 10MOPS N.log(N)</source>
        <translation>FFT beamforming computing power 24 10MOPS N.log(N)</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="318"/>
        <source>Faisceau résultant</source>
        <translation>Resultant beam</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="319"/>
        <source>Tracé polaire du faisceau résultant</source>
        <translation>Polar plot of the resultant beam</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="336"/>
        <source>Pondération des faisceaux virtuels</source>
        <translation>Virtual beam weighting</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="356"/>
        <location filename="../TForm1.ui" line="419"/>
        <location filename="../TForm1.ui" line="482"/>
        <location filename="../TForm1.ui" line="545"/>
        <location filename="../TForm1.ui" line="608"/>
        <location filename="../TForm1.ui" line="671"/>
        <location filename="../TForm1.ui" line="734"/>
        <location filename="../TForm1.ui" line="797"/>
        <location filename="../TForm1.ui" line="860"/>
        <location filename="../TForm1.ui" line="923"/>
        <location filename="../TForm1.ui" line="986"/>
        <location filename="../TForm1.ui" line="1049"/>
        <location filename="../TForm1.ui" line="1112"/>
        <location filename="../TForm1.ui" line="1175"/>
        <location filename="../TForm1.ui" line="1238"/>
        <location filename="../TForm1.ui" line="1301"/>
        <source>Faisceau</source>
        <translation>Beam</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="374"/>
        <source>Amplitude faisceau 1</source>
        <translation>Beam 1 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="375"/>
        <location filename="../TForm1.ui" line="438"/>
        <location filename="../TForm1.ui" line="501"/>
        <location filename="../TForm1.ui" line="564"/>
        <location filename="../TForm1.ui" line="627"/>
        <location filename="../TForm1.ui" line="690"/>
        <location filename="../TForm1.ui" line="753"/>
        <location filename="../TForm1.ui" line="816"/>
        <location filename="../TForm1.ui" line="879"/>
        <location filename="../TForm1.ui" line="942"/>
        <location filename="../TForm1.ui" line="1005"/>
        <location filename="../TForm1.ui" line="1068"/>
        <location filename="../TForm1.ui" line="1131"/>
        <location filename="../TForm1.ui" line="1194"/>
        <location filename="../TForm1.ui" line="1257"/>
        <location filename="../TForm1.ui" line="1320"/>
        <source>Pondération en amplitude : pleine en haut, nulle en bas</source>
        <translation>Amplitude weighting: full at the top, none at the bottom</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="388"/>
        <source>Phase faisceau 1</source>
        <translation>Beam 1 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="389"/>
        <location filename="../TForm1.ui" line="452"/>
        <location filename="../TForm1.ui" line="515"/>
        <location filename="../TForm1.ui" line="578"/>
        <location filename="../TForm1.ui" line="641"/>
        <location filename="../TForm1.ui" line="704"/>
        <location filename="../TForm1.ui" line="767"/>
        <location filename="../TForm1.ui" line="830"/>
        <location filename="../TForm1.ui" line="893"/>
        <location filename="../TForm1.ui" line="956"/>
        <location filename="../TForm1.ui" line="1019"/>
        <location filename="../TForm1.ui" line="1082"/>
        <location filename="../TForm1.ui" line="1145"/>
        <location filename="../TForm1.ui" line="1208"/>
        <location filename="../TForm1.ui" line="1271"/>
        <location filename="../TForm1.ui" line="1334"/>
        <source>Pondération en phase : de 0 degré en haut à 90 degrés en bas</source>
        <translation>Phase weighting: from 0 degrees at the top to 90 degrees at the bottom</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="437"/>
        <source>Amplitude faisceau 2</source>
        <translation>Beam 2 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="451"/>
        <source>Phase faisceau 2</source>
        <translation>Beam 2 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="500"/>
        <source>Amplitude faisceau 3</source>
        <translation>Beam 3 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="514"/>
        <source>Phase faisceau 3</source>
        <translation>Beam 3 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="563"/>
        <source>Amplitude faisceau 4</source>
        <translation>Beam 4 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="577"/>
        <source>Phase faisceau 4</source>
        <translation>Beam 4 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="626"/>
        <source>Amplitude faisceau 5</source>
        <translation>Beam 5 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="640"/>
        <source>Phase faisceau 5</source>
        <translation>Beam 5 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="689"/>
        <source>Amplitude faisceau 6</source>
        <translation>Beam 6 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="703"/>
        <source>Phase faisceau 6</source>
        <translation>Beam 6 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="752"/>
        <source>Amplitude faisceau 7</source>
        <translation>Beam 7 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="766"/>
        <source>Phase faisceau 7</source>
        <translation>Beam 7 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="815"/>
        <source>Amplitude faisceau 8</source>
        <translation>Beam 8 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="829"/>
        <source>Phase faisceau 8</source>
        <translation>Beam 8 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="878"/>
        <source>Amplitude faisceau 9</source>
        <translation>Beam 9 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="892"/>
        <source>Phase faisceau 9</source>
        <translation>Beam 9 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="941"/>
        <source>Amplitude faisceau 10</source>
        <translation>Beam 10 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="955"/>
        <source>Phase faisceau 10</source>
        <translation>Beam 10 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1004"/>
        <source>Amplitude faisceau 11</source>
        <translation>Beam 11 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1018"/>
        <source>Phase faisceau 11</source>
        <translation>Beam 11 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1067"/>
        <source>Amplitude faisceau 12</source>
        <translation>Beam 12 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1081"/>
        <source>Phase faisceau 12</source>
        <translation>Beam 12 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1130"/>
        <source>Amplitude faisceau 13</source>
        <translation>Beam 13 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1144"/>
        <source>Phase faisceau 13</source>
        <translation>Beam 13 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1193"/>
        <source>Amplitude faisceau 14</source>
        <translation>Beam 14 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1207"/>
        <source>Phase faisceau 14</source>
        <translation>Beam 14 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1256"/>
        <source>Amplitude faisceau 15</source>
        <translation>Beam 15 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1270"/>
        <source>Phase faisceau 15</source>
        <translation>Beam 15 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1319"/>
        <source>Amplitude faisceau 16</source>
        <translation>Beam 16 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1333"/>
        <source>Phase faisceau 16</source>
        <translation>Beam 16 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1355"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1360"/>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1373"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1384"/>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1388"/>
        <source>Repères cible et brouilleur</source>
        <translation>Target and jammer markers</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1392"/>
        <source>Échelle en degrés</source>
        <translation>Scale in degrees</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1396"/>
        <source>Faisceaux : le plus proche de l&apos;angle</source>
        <translation>Beams: the nearest to the angle</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1400"/>
        <source>Courbes complètes</source>
        <translation>Whole curves</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1404"/>
        <source>Diagramme polaire gradué</source>
        <translation>Graduated polar diagram</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1408"/>
        <source>Diagramme adaptatif (MVDR)</source>
        <translation>Adaptive pattern (MVDR)</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1415"/>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1421"/>
        <source>Vue d&apos;origine</source>
        <translation>Original view</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1424"/>
        <source>elaboration faisceaux</source>
        <translation>beam elaboration</translation>
    </message>
</context>
<context>
    <name>TMeasurements</name>
    <message>
        <location filename="../TMeasurements.ui" line="6"/>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="11"/>
        <source>Directions</source>
        <translation>Directions</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="15"/>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="21"/>
        <source>La direction vraie de la cible (bouton de gauche) et le faisceau dont le pic en est le plus proche.</source>
        <translation>The target&apos;s true direction (left knob) and the beam whose peak lies nearest it.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="22"/>
        <location filename="../TMeasurements.ui" line="35"/>
        <location filename="../TMeasurements.ui" line="55"/>
        <location filename="../TMeasurements.ui" line="68"/>
        <location filename="../TMeasurements.ui" line="81"/>
        <location filename="../TMeasurements.ui" line="94"/>
        <location filename="../TMeasurements.ui" line="107"/>
        <location filename="../TMeasurements.ui" line="120"/>
        <location filename="../TMeasurements.ui" line="133"/>
        <location filename="../TMeasurements.ui" line="146"/>
        <location filename="../TMeasurements.ui" line="159"/>
        <location filename="../TMeasurements.ui" line="179"/>
        <location filename="../TMeasurements.ui" line="192"/>
        <location filename="../TMeasurements.ui" line="205"/>
        <location filename="../TMeasurements.ui" line="218"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="28"/>
        <source>Brouilleur</source>
        <translation>Jammer</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="34"/>
        <source>La direction vraie du brouilleur (bouton de droite) et le faisceau dont le pic en est le plus proche.</source>
        <translation>The jammer&apos;s true direction (right knob) and the beam whose peak lies nearest it.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="44"/>
        <source>Lobes du faisceau servi</source>
        <translation>Lobes of the served beam</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="48"/>
        <location filename="../TMeasurements.ui" line="172"/>
        <source>Faisceau servi</source>
        <translation>Served beam</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="54"/>
        <source>Le faisceau que le dernier calcul donne à la cible : parmi ceux qu&apos;il a calculés et non supprimés, celui qui répond le plus dans sa direction.</source>
        <translation>The beam the last cycle gives the target: of the beams it computed and did not suppress, the one that responds most in its direction.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="61"/>
        <source>Pic</source>
        <translation>Peak</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="67"/>
        <source>La direction où le faisceau servi répond le plus.</source>
        <translation>The direction in which the served beam responds most.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="74"/>
        <source>Largeur à −3 dB</source>
        <translation>−3 dB width</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="80"/>
        <source>L&apos;angle entre les deux directions où la réponse du faisceau tombe 3 dB sous son pic.</source>
        <translation>The angle between the two directions where the beam&apos;s response falls 3 dB below its peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="87"/>
        <source>Largeur entre premiers minima</source>
        <translation>Width between first minima</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="93"/>
        <source>L&apos;angle entre le premier minimum de chaque côté du pic : toute la largeur du lobe principal.</source>
        <translation>The angle between the first minimum on each side of the peak: the main lobe&apos;s whole width.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="100"/>
        <source>Premier lobe secondaire</source>
        <translation>First side lobe</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="106"/>
        <source>Le plus haut des deux lobes qui bordent le lobe principal, sous le pic.</source>
        <translation>The higher of the two lobes beside the main lobe, below the peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="113"/>
        <source>Lobe secondaire le plus haut</source>
        <translation>Highest side lobe</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="119"/>
        <source>La plus forte réponse hors du lobe principal, entre −90° et 90°, sous le pic.</source>
        <translation>The strongest response outside the main lobe, between −90° and 90°, below the peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="126"/>
        <source>Croisement avec le suivant</source>
        <translation>Crossover with the next</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="132"/>
        <source>Le niveau où ce faisceau et le suivant se croisent entre leurs pics, sous le pic.</source>
        <translation>The level at which this beam and the next cross between their peaks, below the peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="139"/>
        <source>Gain cohérent de la fenêtre</source>
        <translation>Window&apos;s coherent gain</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="145"/>
        <source>Ce que la fenêtre de Hann ôte au pic de chaque faisceau : 20 log10 de la moyenne de ses poids.</source>
        <translation>What the Hann window takes off every beam&apos;s peak: 20 log10 of the mean of its weights.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="152"/>
        <source>Fuite du brouilleur</source>
        <translation>Jammer leakage</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="158"/>
        <source>La réponse du faisceau servi dans la direction du brouilleur, sous son pic : par où le brouilleur entre.</source>
        <translation>The served beam&apos;s response in the jammer&apos;s direction, below its peak: where the jammer gets in.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="168"/>
        <source>RSIB en sortie</source>
        <translation>Output SINR</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="178"/>
        <source>Le rapport signal sur interférence plus bruit à la sortie du faisceau servi.</source>
        <translation>The signal to interference plus noise ratio at the served beam&apos;s output.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="185"/>
        <source>Meilleur faisceau</source>
        <translation>Best beam</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="191"/>
        <source>Le meilleur RSIB qu&apos;un seul des 16 faisceaux donne, et lequel.</source>
        <translation>The best SINR any one of the 16 beams gives, and which beam.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="198"/>
        <source>Adaptatif (MVDR)</source>
        <translation>Adaptive (MVDR)</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="204"/>
        <source>Le RSIB du faisceau adaptatif pointé sur la cible, qui place un zéro sur le brouilleur.</source>
        <translation>The SINR of the adaptive beam steered at the target, which puts a null on the jammer.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="211"/>
        <source>Idéal (sans brouilleur)</source>
        <translation>Ideal (no jammer)</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="217"/>
        <source>Le RSIB des 32 éléments pointés sur la cible s&apos;il n&apos;y avait pas de brouilleur.</source>
        <translation>The SINR of the 32 elements steered at the target if there were no jammer.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="227"/>
        <source>Scène : cible, brouilleur et bruit</source>
        <translation>Scene: target, jammer and noise</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="231"/>
        <source>&amp;Signal/bruit par élément</source>
        <translation>&amp;Signal/noise per element</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="237"/>
        <source>La puissance de la cible reçue par un élément, rapportée à celle du bruit de cet élément.</source>
        <translation>The target&apos;s power received by one element, over that element&apos;s noise power.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="238"/>
        <location filename="../TMeasurements.ui" line="256"/>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="249"/>
        <source>&amp;Brouilleur/bruit par élément</source>
        <translation>&amp;Jammer/noise per element</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="255"/>
        <source>La puissance du brouilleur reçue par un élément, rapportée à celle du bruit de cet élément.</source>
        <translation>The jammer&apos;s power received by one element, over that element&apos;s noise power.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="55"/>
        <source> · faisceau le plus proche : %1</source>
        <translation> · nearest beam: %1</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="63"/>
        <source>au-delà de ±90°</source>
        <translation>beyond ±90°</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="70"/>
        <source>cible perdue</source>
        <translation>target lost</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="75"/>
        <source> : aucun faisceau calculé ne la reçoit</source>
        <translation>: no beam computed receives it</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="77"/>
        <source>aucun faisceau calculé</source>
        <translation>no beam computed</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="77"/>
        <source>pas encore de calcul</source>
        <translation>no cycle yet</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="87"/>
        <source>aucun : dernier faisceau</source>
        <translation>none: last beam</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="106"/>
        <source>cible perdue par les 16 faisceaux</source>
        <translation>target lost by all 16 beams</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="107"/>
        <source> · faisceau %1</source>
        <translation> · beam %1</translation>
    </message>
    <message>
        <location filename="../TMeasurements.cpp" line="110"/>
        <source> · brouilleur sur la cible : pas de zéro</source>
        <translation> · jammer on the target: no null</translation>
    </message>
</context>
<context>
    <name>WeightingTips</name>
    <message>
        <location filename="../weighting_tips.cpp" line="12"/>
        <source>Faisceau %1 : amplitude %2</source>
        <translation>Beam %1: amplitude %2</translation>
    </message>
    <message>
        <location filename="../weighting_tips.cpp" line="17"/>
        <source>Faisceau %1 : phase %2°</source>
        <translation>Beam %1: phase %2°</translation>
    </message>
</context>
</TS>
