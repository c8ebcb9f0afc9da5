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
    <name>LessonPanel</name>
    <message>
        <location filename="../LessonPanel.ui" line="12"/>
        <location filename="../lesson_panel.cpp" line="40"/>
        <source>Leçon</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <location filename="../LessonPanel.ui" line="28"/>
        <source>Le texte de l&apos;étape : ce que les réglages montrent et ce qu&apos;il faut regarder sur les courbes.</source>
        <translation>The step&apos;s text: what the settings show and what to look at on the curves.</translation>
    </message>
    <message>
        <location filename="../LessonPanel.ui" line="35"/>
        <source>Précédent</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location filename="../LessonPanel.ui" line="36"/>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <location filename="../LessonPanel.ui" line="37"/>
        <source>Revient à l&apos;étape d&apos;avant : les commandes reprennent ses réglages (Alt+Gauche).</source>
        <translation>Goes back to the step before: the controls take its settings again (Alt+Left).</translation>
    </message>
    <message>
        <location filename="../LessonPanel.ui" line="47"/>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../LessonPanel.ui" line="48"/>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <location filename="../LessonPanel.ui" line="49"/>
        <source>Passe à l&apos;étape suivante : ses réglages sont appliqués par les commandes de la console, comme si on les tournait (Alt+Droite).</source>
        <translation>Goes on to the next step: its settings are applied through the console&apos;s controls, as if turned by hand (Alt+Right).</translation>
    </message>
    <message>
        <location filename="../lesson_panel.cpp" line="45"/>
        <source>étape %1 / %2</source>
        <translation>step %1 / %2</translation>
    </message>
</context>
<context>
    <name>LessonSession</name>
    <message>
        <location filename="../lesson_session.cpp" line="83"/>
        <location filename="../lesson_session.cpp" line="169"/>
        <source>Ouvrir une leçon</source>
        <translation>Open a lesson</translation>
    </message>
    <message>
        <location filename="../lesson_session.cpp" line="84"/>
        <source>La leçon « %1 » n&apos;est pas ouverte ; les réglages de la console n&apos;ont pas changé.</source>
        <translation>The lesson “%1” is not opened; the console&apos;s settings have not changed.</translation>
    </message>
    <message>
        <location filename="../lesson_session.cpp" line="158"/>
        <location filename="../lesson_session.cpp" line="183"/>
        <location filename="../lesson_session.cpp" line="194"/>
        <source>Enregistrer la leçon</source>
        <translation>Save the lesson</translation>
    </message>
    <message>
        <location filename="../lesson_session.cpp" line="159"/>
        <source>La leçon n&apos;est pas enregistrée dans « %1 ».</source>
        <translation>The lesson is not saved in “%1”.</translation>
    </message>
    <message>
        <location filename="../lesson_session.cpp" line="175"/>
        <location filename="../lesson_session.cpp" line="187"/>
        <source>Leçons (*.lesson)</source>
        <translation>Lessons (*.lesson)</translation>
    </message>
    <message>
        <location filename="../lesson_session.cpp" line="175"/>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location filename="../lesson_session.cpp" line="195"/>
        <source>« %1 » est la leçon suivie : l&apos;enregistrer remplace ses textes et ses étapes par le seul réglage de la console. Remplacer ?</source>
        <translation>“%1” is the lesson being followed: saving replaces its texts and steps with the console&apos;s set-up alone. Replace it?</translation>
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
        <location filename="../TDeviceSelector.ui" line="113"/>
        <source>Ferme cette fenêtre d&apos;information et rend la main à la console ; l&apos;autoadaptation a continué derrière elle.</source>
        <translation>Closes this information window and returns to the console; auto-adaptation went on behind it.</translation>
    </message>
    <message>
        <location filename="../TDeviceSelector.ui" line="124"/>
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
        <location filename="../TForm1.ui" line="30"/>
        <source>Le niveau en dB de chacun des 16 faisceaux selon la direction : l&apos;axe horizontal va du bin 0 (0°, dans l&apos;axe de l&apos;antenne) au bin 511 (près de 90°), une direction θ se trouvant au bin 512·sin θ. Un niveau de −60 dB ou moins est tracé à −80 dB.</source>
        <translation>The level in dB of each of the 16 beams by direction: the x axis runs from bin 0 (0°, broadside, the array&apos;s boresight) to bin 511 (nearly 90°), a direction θ sitting at bin 512·sin θ. A level of −60 dB or less is drawn at −80 dB.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="40"/>
        <source>Angle 0</source>
        <translation>Angle 0</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="44"/>
        <source>Secteur mobile en cours de traitement</source>
        <translation>Sector of the mobile being processed</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="45"/>
        <source>Secteur de la cible, de 0 à 15</source>
        <translation>Target sector, 0 to 15</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="46"/>
        <source>Le secteur de la cible : une lampe par secteur de 5.625°, de 0° à gauche à 90° à droite ; la lampe bleue allumée est celle du secteur du bouton de gauche, dont le faisceau ouvre la fenêtre que le balayage calcule. Avec Affichage → « Faisceaux : le plus proche de l&apos;angle », elle montre le faisceau le plus proche de la cible.</source>
        <translation>The target&apos;s sector: one lamp per sector of 5.625°, 0° at the left to 90° at the right; the lit blue lamp is the left knob&apos;s sector, whose beam opens the window the scan computes. With View → “Beams: the nearest to the angle”, it shows the beam nearest the target.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="59"/>
        <source>Secteur mobile en attente</source>
        <translation>Sector of the waiting mobile</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="60"/>
        <source>Secteur du brouilleur, de 0 à 15</source>
        <translation>Jammer sector, 0 to 15</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="61"/>
        <source>Le secteur du brouilleur : une lampe par secteur de 5.625°, de 0° à gauche à 90° à droite ; la lampe rouge allumée est celle du secteur du bouton de droite, dont le faisceau est celui que le balayage couche au plancher. Avec Affichage → « Faisceaux : le plus proche de l&apos;angle », elle montre le faisceau le plus proche du brouilleur.</source>
        <translation>The jammer&apos;s sector: one lamp per sector of 5.625°, 0° at the left to 90° at the right; the lit red lamp is the right knob&apos;s sector, whose beam is the one the scan flattens to the floor. With View → “Beams: the nearest to the angle”, it shows the beam nearest the jammer.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="77"/>
        <location filename="../TForm1.ui" line="310"/>
        <source>angle 90</source>
        <translation>angle 90</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="91"/>
        <source>Position téléphones mobiles</source>
        <translation>Mobile phone positions</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="99"/>
        <location filename="../TForm1.ui" line="107"/>
        <source>gisement mobile</source>
        <translation>mobile bearing</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="115"/>
        <source>en cours de traitement</source>
        <translation>being processed</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="123"/>
        <source>en attente</source>
        <translation>waiting</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="127"/>
        <source>Gisement mobile en cours de traitement</source>
        <translation>Bearing of the mobile being processed</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="128"/>
        <source>Azimut de la cible, de 0 à 90 degrés</source>
        <translation>Target azimuth, 0 to 90 degrees</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="129"/>
        <source>Le gisement de la cible, de 0° (dans l&apos;axe de l&apos;antenne) à 90° : son secteur, un des 16 de 5.625°, allume une lampe bleue et choisit les trois faisceaux que le balayage calcule, celui du secteur et les deux suivants (14 à 16 à partir du secteur 14). Les faisceaux, eux, sont réguliers en sin θ : le faisceau g culmine à asin((g − 1)/16).</source>
        <translation>The target&apos;s bearing, from 0° (broadside, the array&apos;s boresight) to 90°: its sector, one of 16 of 5.625°, lights a blue lamp and chooses the three beams the scan computes, the sector&apos;s beam and the next two (14 to 16 from sector 14 up). The beams themselves are evenly spaced in sin θ: beam g peaks at asin((g − 1)/16).</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="143"/>
        <source>Gisement mobile en attente</source>
        <translation>Bearing of the waiting mobile</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="144"/>
        <source>Azimut du brouilleur, de 0 à 90 degrés</source>
        <translation>Jammer azimuth, 0 to 90 degrees</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="145"/>
        <source>Le gisement du brouilleur, de 0° à 90° : son secteur, un des 16 de 5.625°, allume une lampe rouge et désigne le faisceau que le balayage couche au plancher de −80 dB s&apos;il est parmi les trois qu&apos;il calcule.</source>
        <translation>The jammer&apos;s bearing, from 0° to 90°: its sector, one of 16 of 5.625°, lights a red lamp and names the beam the scan flattens to the −80 dB floor if it is among the three it computes.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="170"/>
        <source>Paramétrage  Faisceau</source>
        <translation>Beam  settings</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="174"/>
        <location filename="../TForm1.ui" line="195"/>
        <source>fenetre hanning</source>
        <translation>Hann window</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="175"/>
        <source>Pondération de Hann sur les 32 éléments</source>
        <translation>Hann weighting over the 32 elements</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="176"/>
        <source>Pondère les 32 éléments par une fenêtre de Hann : des lobes secondaires plus bas (−31.5 dB au lieu de −13.2 dB) pour des lobes principaux plus larges, et des pics abaissés de 6.3 dB. Les graphiques le montrent au calcul suivant.</source>
        <translation>Weights the 32 elements with a Hann window: lower side lobes (−31.5 dB instead of −13.2 dB) for wider main lobes, and peaks 6.3 dB lower. The charts show it from the next computation.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="183"/>
        <location filename="../TForm1.ui" line="202"/>
        <source>Analyse interférence</source>
        <translation>Interference scan</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="184"/>
        <source>Calcule les 16 faisceaux, sans suppression du brouilleur</source>
        <translation>Computes all 16 beams, without jammer suppression</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="185"/>
        <source>L&apos;analyse d&apos;interférence : en autoadaptation, chaque cycle de balayage calcule les 16 faisceaux et n&apos;en supprime aucun, quels que soient les boutons. « calcul » les calcule toujours tous.</source>
        <translation>Interference analysis: in auto-adaptation, each scan cycle computes all 16 beams and suppresses none, whatever the knobs say. “compute” always computes them all.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="210"/>
        <location filename="../TForm1.ui" line="214"/>
        <source>Autoadaptation</source>
        <translation>Auto-adapt</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="215"/>
        <source>Balayage automatique : un calcul par seconde</source>
        <translation>Automatic scan: one computation per second</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="216"/>
        <source>L&apos;autoadaptation : en marche, un cycle de balayage par seconde calcule les trois faisceaux choisis par la cible et couche au plancher celui du brouilleur s&apos;il en fait partie. À l&apos;arrêt, les graphiques gardent le dernier résultat.</source>
        <translation>Auto-adaptation: while on, a scan cycle every second computes the three beams the target chose and flattens the jammer&apos;s beam to the floor if it is one of them. Off, the charts keep the last result.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="234"/>
        <source>Mode manuel</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="238"/>
        <location filename="../TForm1.ui" line="244"/>
        <source>calcul</source>
        <translation>compute</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="239"/>
        <source>Un calcul en mode manuel</source>
        <translation>One computation in manual mode</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="240"/>
        <source>Un cycle manuel : calcule les 16 faisceaux sans en supprimer aucun, avec les réglages des glissières et de la fenêtre, et redessine les trois graphiques, l&apos;autoadaptation en marche ou non.</source>
        <translation>One manual cycle: computes all 16 beams, suppressing none, with the sliders&apos; and the window&apos;s settings, and redraws the three charts, whether auto-adaptation is on or not.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="250"/>
        <location filename="../TForm1.ui" line="263"/>
        <source>16 faisceaux virtuels</source>
        <translation>16 virtual beams</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="251"/>
        <source>Dessin : l&apos;éventail des faisceaux virtuels que le calcul forme tous à la fois, chacun pointé dans sa direction, pour une antenne dont l&apos;axe est relevé de 27.3° au-dessus de l&apos;horizon. C&apos;est une illustration : il ne suit pas les réglages.</source>
        <translation>Drawing: the fan of virtual beams the computation forms all at once, each pointing its own way, for an antenna whose axis is raised 27.3° above the horizon. It only illustrates: it does not follow the settings.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="267"/>
        <source>Chaîne de pondération</source>
        <translation>Weighting chain</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="268"/>
        <source>Dessin : la chaîne de pondération d&apos;un faisceau, un réglage de phase P puis un réglage d&apos;amplitude A, ceux que règlent les deux glissières de chaque bande de « Pondération des faisceaux virtuels ».</source>
        <translation>Drawing: a beam&apos;s weighting chain, a phase setting P then an amplitude setting A, the two that each strip&apos;s sliders under “Virtual beam weighting” set.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="280"/>
        <source>A réglage amplitude</source>
        <translation>A amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="287"/>
        <source>P réglage phase</source>
        <translation>P phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="291"/>
        <source>Faisceau résultant beamformer</source>
        <translation>Beamformer resultant beam</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="292"/>
        <source>Faisceau résultant en dB</source>
        <translation>Resultant beam in dB</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="293"/>
        <source>Le faisceau résultant : en chaque direction, le niveau en dB du plus fort des 16 faisceaux, sur le même axe que le graphique des faisceaux (bin 512·sin θ). Un niveau de −60 dB ou moins est tracé à −80 dB.</source>
        <translation>The resultant beam: in each direction, the level in dB of the strongest of the 16 beams, on the same axis as the beam chart (bin 512·sin θ). A level of −60 dB or less is drawn at −80 dB.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="303"/>
        <source>angle 0</source>
        <translation>angle 0</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="314"/>
        <source>Puissance de calcul</source>
        <translation>Computing power</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="315"/>
        <source>Une note de la conception sur la puissance de calcul : former les faisceaux par FFT coûte de l&apos;ordre de N·log N opérations pour N éléments, contre N² pour une somme pondérée par faisceau. Ce texte ne prend part à aucun calcul.</source>
        <translation>A note from the design on computing power: forming the beams by FFT costs on the order of N·log N operations for N elements, against N² for one weighted sum per beam. This text takes no part in any computation.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="320"/>
        <source>Puissance calcul formation faisceaux FFT 24 10MOPS N.log(N)</source>
        <translation>FFT beamforming computing power 24 10MOPS N.log(N)</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="331"/>
        <source>Faisceau résultant</source>
        <translation>Resultant beam</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="332"/>
        <source>Tracé polaire du faisceau résultant</source>
        <translation>Polar plot of the resultant beam</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="333"/>
        <source>Le faisceau résultant en diagramme polaire : chaque direction θ est tracée à l&apos;angle θ de l&apos;axe horizontal (l&apos;axe de l&apos;antenne), à une distance égale à l&apos;amplitude du plus fort des faisceaux, 1 pour 0 dB.</source>
        <translation>The resultant beam as a polar diagram: each direction θ is drawn at the angle θ from the x axis (broadside, the array&apos;s boresight), at a distance equal to the strongest beam&apos;s amplitude, 1 for 0 dB.</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="350"/>
        <source>Pondération des faisceaux virtuels</source>
        <translation>Virtual beam weighting</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="370"/>
        <location filename="../TForm1.ui" line="433"/>
        <location filename="../TForm1.ui" line="496"/>
        <location filename="../TForm1.ui" line="559"/>
        <location filename="../TForm1.ui" line="622"/>
        <location filename="../TForm1.ui" line="685"/>
        <location filename="../TForm1.ui" line="748"/>
        <location filename="../TForm1.ui" line="811"/>
        <location filename="../TForm1.ui" line="874"/>
        <location filename="../TForm1.ui" line="937"/>
        <location filename="../TForm1.ui" line="1000"/>
        <location filename="../TForm1.ui" line="1063"/>
        <location filename="../TForm1.ui" line="1126"/>
        <location filename="../TForm1.ui" line="1189"/>
        <location filename="../TForm1.ui" line="1252"/>
        <location filename="../TForm1.ui" line="1315"/>
        <source>Faisceau</source>
        <translation>Beam</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="388"/>
        <source>Amplitude faisceau 1</source>
        <translation>Beam 1 amplitude</translation>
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
        <source>Pondération en amplitude : pleine en haut, nulle en bas</source>
        <translation>Amplitude weighting: full at the top, none at the bottom</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="402"/>
        <source>Phase faisceau 1</source>
        <translation>Beam 1 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="403"/>
        <location filename="../TForm1.ui" line="466"/>
        <location filename="../TForm1.ui" line="529"/>
        <location filename="../TForm1.ui" line="592"/>
        <location filename="../TForm1.ui" line="655"/>
        <location filename="../TForm1.ui" line="718"/>
        <location filename="../TForm1.ui" line="781"/>
        <location filename="../TForm1.ui" line="844"/>
        <location filename="../TForm1.ui" line="907"/>
        <location filename="../TForm1.ui" line="970"/>
        <location filename="../TForm1.ui" line="1033"/>
        <location filename="../TForm1.ui" line="1096"/>
        <location filename="../TForm1.ui" line="1159"/>
        <location filename="../TForm1.ui" line="1222"/>
        <location filename="../TForm1.ui" line="1285"/>
        <location filename="../TForm1.ui" line="1348"/>
        <source>Pondération en phase : de 0 degré en haut à 90 degrés en bas</source>
        <translation>Phase weighting: from 0 degrees at the top to 90 degrees at the bottom</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="451"/>
        <source>Amplitude faisceau 2</source>
        <translation>Beam 2 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="465"/>
        <source>Phase faisceau 2</source>
        <translation>Beam 2 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="514"/>
        <source>Amplitude faisceau 3</source>
        <translation>Beam 3 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="528"/>
        <source>Phase faisceau 3</source>
        <translation>Beam 3 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="577"/>
        <source>Amplitude faisceau 4</source>
        <translation>Beam 4 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="591"/>
        <source>Phase faisceau 4</source>
        <translation>Beam 4 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="640"/>
        <source>Amplitude faisceau 5</source>
        <translation>Beam 5 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="654"/>
        <source>Phase faisceau 5</source>
        <translation>Beam 5 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="703"/>
        <source>Amplitude faisceau 6</source>
        <translation>Beam 6 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="717"/>
        <source>Phase faisceau 6</source>
        <translation>Beam 6 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="766"/>
        <source>Amplitude faisceau 7</source>
        <translation>Beam 7 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="780"/>
        <source>Phase faisceau 7</source>
        <translation>Beam 7 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="829"/>
        <source>Amplitude faisceau 8</source>
        <translation>Beam 8 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="843"/>
        <source>Phase faisceau 8</source>
        <translation>Beam 8 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="892"/>
        <source>Amplitude faisceau 9</source>
        <translation>Beam 9 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="906"/>
        <source>Phase faisceau 9</source>
        <translation>Beam 9 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="955"/>
        <source>Amplitude faisceau 10</source>
        <translation>Beam 10 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="969"/>
        <source>Phase faisceau 10</source>
        <translation>Beam 10 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1018"/>
        <source>Amplitude faisceau 11</source>
        <translation>Beam 11 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1032"/>
        <source>Phase faisceau 11</source>
        <translation>Beam 11 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1081"/>
        <source>Amplitude faisceau 12</source>
        <translation>Beam 12 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1095"/>
        <source>Phase faisceau 12</source>
        <translation>Beam 12 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1144"/>
        <source>Amplitude faisceau 13</source>
        <translation>Beam 13 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1158"/>
        <source>Phase faisceau 13</source>
        <translation>Beam 13 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1207"/>
        <source>Amplitude faisceau 14</source>
        <translation>Beam 14 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1221"/>
        <source>Phase faisceau 14</source>
        <translation>Beam 14 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1270"/>
        <source>Amplitude faisceau 15</source>
        <translation>Beam 15 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1284"/>
        <source>Phase faisceau 15</source>
        <translation>Beam 15 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1333"/>
        <source>Amplitude faisceau 16</source>
        <translation>Beam 16 amplitude</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1347"/>
        <source>Phase faisceau 16</source>
        <translation>Beam 16 phase</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1369"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1371"/>
        <source>Leçons intégrées</source>
        <translation>Built-in lessons</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1374"/>
        <source>Leçons récentes</source>
        <translation>Recent lessons</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1387"/>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1400"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1410"/>
        <source>Ouvrir une leçon…</source>
        <translation>Open a lesson…</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1411"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1414"/>
        <source>Enregistrer la leçon…</source>
        <translation>Save the lesson…</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1415"/>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1422"/>
        <source>Étape précédente</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1423"/>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1427"/>
        <source>Étape suivante</source>
        <translation>Next step</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1428"/>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1434"/>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1438"/>
        <source>Repères cible et brouilleur</source>
        <translation>Target and jammer markers</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1442"/>
        <source>Échelle en degrés</source>
        <translation>Scale in degrees</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1446"/>
        <source>Faisceaux : le plus proche de l&apos;angle</source>
        <translation>Beams: the nearest to the angle</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1450"/>
        <source>Courbes complètes</source>
        <translation>Whole curves</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1454"/>
        <source>Diagramme polaire gradué</source>
        <translation>Graduated polar diagram</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1458"/>
        <source>Diagramme adaptatif (MVDR)</source>
        <translation>Adaptive pattern (MVDR)</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1465"/>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1471"/>
        <source>Vue d&apos;origine</source>
        <translation>Original view</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1474"/>
        <source>elaboration faisceaux</source>
        <translation>beam elaboration</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1477"/>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1478"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1481"/>
        <source>Qu&apos;est-ce que c&apos;est ?</source>
        <translation>What&apos;s this?</translation>
    </message>
    <message>
        <location filename="../TForm1.ui" line="1482"/>
        <source>Shift+F1</source>
        <translation>Shift+F1</translation>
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
        <source>La direction vraie de la cible, donnée par le bouton de gauche, et le faisceau dont le pic en est le plus proche en sin θ, le faisceau g culminant à asin((g − 1)/16).</source>
        <translation>The target&apos;s true direction, set by the left knob, and the beam whose peak lies nearest it in sin θ, beam g peaking at asin((g − 1)/16).</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="23"/>
        <location filename="../TMeasurements.ui" line="37"/>
        <location filename="../TMeasurements.ui" line="58"/>
        <location filename="../TMeasurements.ui" line="72"/>
        <location filename="../TMeasurements.ui" line="86"/>
        <location filename="../TMeasurements.ui" line="100"/>
        <location filename="../TMeasurements.ui" line="114"/>
        <location filename="../TMeasurements.ui" line="128"/>
        <location filename="../TMeasurements.ui" line="142"/>
        <location filename="../TMeasurements.ui" line="156"/>
        <location filename="../TMeasurements.ui" line="170"/>
        <location filename="../TMeasurements.ui" line="191"/>
        <location filename="../TMeasurements.ui" line="205"/>
        <location filename="../TMeasurements.ui" line="219"/>
        <location filename="../TMeasurements.ui" line="233"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="29"/>
        <source>Brouilleur</source>
        <translation>Jammer</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="35"/>
        <source>La direction vraie du brouilleur (bouton de droite) et le faisceau dont le pic en est le plus proche.</source>
        <translation>The jammer&apos;s true direction (right knob) and the beam whose peak lies nearest it.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="36"/>
        <source>La direction vraie du brouilleur, donnée par le bouton de droite, et le faisceau dont le pic en est le plus proche en sin θ, le faisceau g culminant à asin((g − 1)/16).</source>
        <translation>The jammer&apos;s true direction, set by the right knob, and the beam whose peak lies nearest it in sin θ, beam g peaking at asin((g − 1)/16).</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="46"/>
        <source>Lobes du faisceau servi</source>
        <translation>Lobes of the served beam</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="50"/>
        <location filename="../TMeasurements.ui" line="183"/>
        <source>Faisceau servi</source>
        <translation>Served beam</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="56"/>
        <source>Le faisceau que le dernier calcul donne à la cible : parmi ceux qu&apos;il a calculés et non supprimés, celui qui répond le plus dans sa direction.</source>
        <translation>The beam the last cycle gives the target: of the beams it computed and did not suppress, the one that responds most in its direction.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="57"/>
        <source>Le faisceau que le dernier cycle donne à la cible : parmi ceux qu&apos;il a calculés sans les coucher au plancher, celui qui répond le plus dans sa direction. « cible perdue » quand même celui-là y répond plus de 100 dB sous son pic.</source>
        <translation>The beam the last cycle gives the target: of those it computed without flattening them, the one that responds most in its direction. “target lost” when even that one responds there more than 100 dB below its peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="64"/>
        <source>Pic</source>
        <translation>Peak</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="70"/>
        <source>La direction où le faisceau servi répond le plus.</source>
        <translation>The direction in which the served beam responds most.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="71"/>
        <source>La direction où le faisceau servi répond le plus : asin((g − 1)/16) pour le faisceau g.</source>
        <translation>The direction in which the served beam responds most: asin((g − 1)/16) for beam g.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="78"/>
        <source>Largeur à −3 dB</source>
        <translation>−3 dB width</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="84"/>
        <source>L&apos;angle entre les deux directions où la réponse du faisceau tombe 3 dB sous son pic.</source>
        <translation>The angle between the two directions where the beam&apos;s response falls 3 dB below its peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="85"/>
        <source>La largeur à mi-puissance du lobe principal : l&apos;angle entre les deux directions où la réponse tombe 3 dB sous le pic, 3.66° pour le faisceau 9 et 6.13° avec la fenêtre de Hann.</source>
        <translation>The main lobe&apos;s half-power width: the angle between the two directions where the response falls 3 dB below the peak, 3.66° for beam 9 and 6.13° with the Hann window.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="92"/>
        <source>Largeur entre premiers minima</source>
        <translation>Width between first minima</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="98"/>
        <source>L&apos;angle entre le premier minimum de chaque côté du pic : toute la largeur du lobe principal.</source>
        <translation>The angle between the first minimum on each side of the peak: the main lobe&apos;s whole width.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="99"/>
        <source>L&apos;angle entre le premier minimum de part et d&apos;autre du pic : toute la largeur du lobe principal, qui double à peu près avec la fenêtre de Hann.</source>
        <translation>The angle between the first minimum on either side of the peak: the main lobe&apos;s whole width, which about doubles with the Hann window.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="106"/>
        <source>Premier lobe secondaire</source>
        <translation>First side lobe</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="112"/>
        <source>Le plus haut des deux lobes qui bordent le lobe principal, sous le pic.</source>
        <translation>The higher of the two lobes beside the main lobe, below the peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="113"/>
        <source>Le niveau, sous le pic, du plus haut des deux lobes qui bordent le lobe principal : −13.23 dB sans fenêtre, −31.46 dB avec la fenêtre de Hann.</source>
        <translation>The level, below the peak, of the higher of the two lobes beside the main lobe: −13.23 dB without a window, −31.46 dB with the Hann window.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="120"/>
        <source>Lobe secondaire le plus haut</source>
        <translation>Highest side lobe</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="126"/>
        <source>La plus forte réponse hors du lobe principal, entre −90° et 90°, sous le pic.</source>
        <translation>The strongest response outside the main lobe, between −90° and 90°, below the peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="127"/>
        <source>La plus forte réponse hors du lobe principal, dans toutes les directions de −90° à 90°, sous le pic.</source>
        <translation>The strongest response outside the main lobe, in every direction from −90° to 90°, below the peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="134"/>
        <source>Croisement avec le suivant</source>
        <translation>Crossover with the next</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="140"/>
        <source>Le niveau où ce faisceau et le suivant se croisent entre leurs pics, sous le pic.</source>
        <translation>The level at which this beam and the next cross between their peaks, below the peak.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="141"/>
        <source>Le niveau, sous le pic, où ce faisceau et le suivant se croisent entre leurs pics : −3.92 dB sans fenêtre, −1.34 dB avec ; le faisceau 16 n&apos;a pas de suivant.</source>
        <translation>The level, below the peak, at which this beam and the next cross between their peaks: −3.92 dB without a window, −1.34 dB with it; beam 16 has no next.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="148"/>
        <source>Gain cohérent de la fenêtre</source>
        <translation>Window&apos;s coherent gain</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="154"/>
        <source>Ce que la fenêtre de Hann ôte au pic de chaque faisceau : 20 log10 de la moyenne de ses poids.</source>
        <translation>What the Hann window takes off every beam&apos;s peak: 20 log10 of the mean of its weights.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="155"/>
        <source>Ce que la fenêtre de Hann ôte au pic de chaque faisceau, 20 log10 de la moyenne de ses poids : −6.29 dB avec la fenêtre, 0 dB sans.</source>
        <translation>What the Hann window takes off every beam&apos;s peak, 20 log10 of the mean of its weights: −6.29 dB with the window, 0 dB without.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="162"/>
        <source>Fuite du brouilleur</source>
        <translation>Jammer leakage</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="168"/>
        <source>La réponse du faisceau servi dans la direction du brouilleur, sous son pic : par où le brouilleur entre.</source>
        <translation>The served beam&apos;s response in the jammer&apos;s direction, below its peak: where the jammer gets in.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="169"/>
        <source>La réponse du faisceau servi dans la direction du brouilleur, sous son pic : le lobe secondaire par lequel le brouilleur entre, même quand le balayage a couché son faisceau au plancher.</source>
        <translation>The served beam&apos;s response in the jammer&apos;s direction, below its peak: the side lobe through which the jammer gets in, even when the scan has flattened the jammer&apos;s own beam.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="179"/>
        <source>RSIB en sortie</source>
        <translation>Output SINR</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="189"/>
        <source>Le rapport signal sur interférence plus bruit à la sortie du faisceau servi.</source>
        <translation>The signal to interference plus noise ratio at the served beam&apos;s output.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="190"/>
        <source>Le rapport signal sur interférence plus bruit à la sortie du faisceau servi, pour les rapports signal/bruit et brouilleur/bruit par élément ci-dessous.</source>
        <translation>The signal to interference plus noise ratio at the served beam&apos;s output, for the signal/noise and jammer/noise ratios per element below.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="197"/>
        <source>Meilleur faisceau</source>
        <translation>Best beam</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="203"/>
        <source>Le meilleur RSIB qu&apos;un seul des 16 faisceaux donne, et lequel.</source>
        <translation>The best SINR any one of the 16 beams gives, and which beam.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="204"/>
        <source>Le meilleur RSIB qu&apos;un seul des 16 faisceaux donne à la cible, et lequel.</source>
        <translation>The best SINR any one of the 16 beams gives the target, and which beam.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="211"/>
        <source>Adaptatif (MVDR)</source>
        <translation>Adaptive (MVDR)</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="217"/>
        <source>Le RSIB du faisceau adaptatif pointé sur la cible, qui place un zéro sur le brouilleur.</source>
        <translation>The SINR of the adaptive beam steered at the target, which puts a null on the jammer.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="218"/>
        <source>Le RSIB du faisceau adaptatif (MVDR), qui garde la cible à plein gain et creuse un zéro sur le brouilleur au lieu de supprimer un faisceau.</source>
        <translation>The SINR of the adaptive beam (MVDR), which keeps the target at full gain and digs a null on the jammer instead of suppressing a beam.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="225"/>
        <source>Idéal (sans brouilleur)</source>
        <translation>Ideal (no jammer)</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="231"/>
        <source>Le RSIB des 32 éléments pointés sur la cible s&apos;il n&apos;y avait pas de brouilleur.</source>
        <translation>The SINR of the 32 elements steered at the target if there were no jammer.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="232"/>
        <source>Le RSIB des 32 éléments pointés sur la cible s&apos;il n&apos;y avait pas de brouilleur : le signal/bruit par élément plus 15.05 dB.</source>
        <translation>The SINR of the 32 elements steered at the target if there were no jammer: the signal/noise per element plus 15.05 dB.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="242"/>
        <source>Scène : cible, brouilleur et bruit</source>
        <translation>Scene: target, jammer and noise</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="246"/>
        <source>&amp;Signal/bruit par élément</source>
        <translation>&amp;Signal/noise per element</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="252"/>
        <source>La puissance de la cible reçue par un élément, rapportée à celle du bruit de cet élément.</source>
        <translation>The target&apos;s power received by one element, over that element&apos;s noise power.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="253"/>
        <source>Le rapport signal sur bruit à un élément : la puissance de la cible reçue par un élément sur celle de son bruit, de −50 à 80 dB. Il entre dans les RSIB en sortie ci-dessus ; les graphiques ne s&apos;en servent pas.</source>
        <translation>The signal-to-noise ratio at one element: the target&apos;s power received by one element over that element&apos;s noise power, −50 to 80 dB. It goes into the output SINRs above; the charts do not use it.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="254"/>
        <location filename="../TMeasurements.ui" line="273"/>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="265"/>
        <source>&amp;Brouilleur/bruit par élément</source>
        <translation>&amp;Jammer/noise per element</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="271"/>
        <source>La puissance du brouilleur reçue par un élément, rapportée à celle du bruit de cet élément.</source>
        <translation>The jammer&apos;s power received by one element, over that element&apos;s noise power.</translation>
    </message>
    <message>
        <location filename="../TMeasurements.ui" line="272"/>
        <source>Le rapport brouilleur sur bruit à un élément : la puissance du brouilleur reçue par un élément sur celle de son bruit, de −50 à 80 dB. Il entre dans les RSIB en sortie ci-dessus et fixe la profondeur du zéro que le diagramme adaptatif (MVDR) creuse vers le brouilleur.</source>
        <translation>The jammer-to-noise ratio at one element: the jammer&apos;s power received by one element over that element&apos;s noise power, −50 to 80 dB. It goes into the output SINRs above and sets the depth of the null the adaptive pattern (MVDR) digs towards the jammer.</translation>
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
        <location filename="../TMeasurements.cpp" line="109"/>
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
    <message>
        <location filename="../weighting_tips.cpp" line="23"/>
        <source>Amplitude du faisceau %1 : multiplie son spectre par un poids, de 1.00 en haut à 0.00 en bas ; 0.50 abaisse son niveau de 6 dB, 0.00 le couche au plancher de −80 dB. Le réglage vaut au calcul suivant.</source>
        <translation>Beam %1&apos;s amplitude: multiplies its spectrum by a weight, from 1.00 at the top to 0.00 at the bottom; 0.50 lowers its level by 6 dB, 0.00 lays it on the −80 dB floor. The setting applies from the next computation.</translation>
    </message>
    <message>
        <location filename="../weighting_tips.cpp" line="32"/>
        <source>Phase du faisceau %1, de 0° en haut à 90° en bas : le calcul multiplie la partie réelle du spectre du faisceau par cos P et sa partie imaginaire par sin P. À 45° le faisceau perd 3 dB ; à 0° ou à 90° son diagramme change de forme.</source>
        <translation>Beam %1&apos;s phase, 0° at the top to 90° at the bottom: the computation multiplies the real part of the beam&apos;s spectrum by cos P and its imaginary part by sin P. At 45° the beam loses 3 dB; at 0° or 90° its pattern changes shape.</translation>
    </message>
</context>
</TS>
