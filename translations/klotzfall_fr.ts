<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Klotzfall ...</source>
        <translation>À propos de Klotzfall ...</translation>
    </message>
    <message>
        <source>Klotzfall Version %1</source>
        <translation>Klotzfall version %1</translation>
    </message>
    <message>
        <source>Made by Orvane Games</source>
        <translation>Un jeu d’Orvane Games</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Get More Games</source>
        <translation>Plus de jeux</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Ce programme est fourni SANS AUCUNE GARANTIE. C’est un logiciel libre sous la licence GNU General Public License, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>The art and sounds are made by the game&apos;s own generators.</source>
        <translation>Les images et les sons sont créés par les générateurs propres au jeu.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>Bindings</name>
    <message>
        <source>Move left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move the piece one column sideways</source>
        <translation>Décaler la pièce d’une colonne</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Turn the piece</source>
        <translation>Faire tourner la pièce</translation>
    </message>
    <message>
        <source>Fall faster</source>
        <translation>Descendre plus vite</translation>
    </message>
    <message>
        <source>Let the piece fall fast while the key is held</source>
        <translation>Faire descendre la pièce vite tant que la touche est enfoncée</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lâcher</translation>
    </message>
    <message>
        <source>Drop the piece straight down</source>
        <translation>Faire tomber la pièce tout droit</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the game, or carry on</source>
        <translation>Mettre la partie en pause, ou la reprendre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Full screen, or back to the window</source>
        <translation>Plein écran, ou retour à la fenêtre</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Show the best ten games</source>
        <translation>Afficher les dix meilleures parties</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>Tourner en arrière</translation>
    </message>
    <message>
        <source>Turn the piece the other way</source>
        <translation>Faire tourner la pièce dans l’autre sens</translation>
    </message>
    <message>
        <source>the NEW button</source>
        <translation>le bouton JOUER</translation>
    </message>
    <message>
        <source>the PAUSE button</source>
        <translation>le bouton PAUSE</translation>
    </message>
    <message>
        <source>Open the help window</source>
        <translation>Ouvrir la fenêtre d’aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Quitter le jeu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Klotzfall, a puzzle game of falling blocks. Without options it opens its window and starts a game.</source>
        <translation>Klotzfall, un jeu de réflexion à blocs qui tombent. Sans option, il ouvre sa fenêtre et commence une partie.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour voir les options.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>takes no file or other argument: &apos;%1&apos;</source>
        <translation>ne prend ni fichier ni autre argument&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Show these options and end.</source>
        <translation>Affiche ces options et termine.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Affiche la version et termine.</translation>
    </message>
</context>
<context>
    <name>ControlsDialog</name>
    <message>
        <source>Press a key...</source>
        <translation>Appuyez sur une touche...</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (maintenu)</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 n’est pas utilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already.</source>
        <translation>%1 est déjà la touche de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>left stick press</source>
        <translation>Clic du stick gauche</translation>
    </message>
    <message>
        <source>right stick press</source>
        <translation>Clic du stick droit</translation>
    </message>
    <message>
        <source>left shoulder</source>
        <translation>Bouton d’épaule gauche</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>Bouton d’épaule droit</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Haut de la croix</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Bas de la croix</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Gauche de la croix</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Droite de la croix</translation>
    </message>
    <message>
        <source>No key was pressed.</source>
        <translation>Aucune touche n’a été pressée.</translation>
    </message>
    <message>
        <source>Keys with Alt belong to the menus.</source>
        <translation>Les touches avec Alt sont réservées aux menus.</translation>
    </message>
    <message>
        <source>Escape leaves a key as it was.</source>
        <translation>Échap laisse la touche telle qu’elle était.</translation>
    </message>
    <message>
        <source>Shift, Ctrl, Alt and Meta act only together with another key.</source>
        <translation>Maj, Ctrl, Alt et Méta n’agissent qu’avec une autre touche.</translation>
    </message>
    <message>
        <source>Also kept: %1</source>
        <translation>Aussi gardées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Press a button...</source>
        <translation>Appuyez sur un bouton...</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Touche %1 de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Controller buttons of %1</source>
        <translation>Boutons de manette de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Keep as it was</source>
        <translation>Laisser tel quel</translation>
    </message>
    <message>
        <source>%1 is the only key of %2: give %2 another key first.</source>
        <translation>%1 est la seule touche de «&#xa0;%2&#xa0;»&#xa0;: donnez d’abord une autre touche à «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already. Swap the two, so that %2 gets %3?</source>
        <translation>%1 est déjà la touche de «&#xa0;%2&#xa0;». Les échanger, pour que «&#xa0;%2&#xa0;» reçoive %3&#xa0;?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already. Take it from %2?</source>
        <translation>%1 est déjà la touche de «&#xa0;%2&#xa0;». La retirer à «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Take it</source>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>%1 is the button of %2 already. Take it from %2?</source>
        <translation>%1 est déjà le bouton de «&#xa0;%2&#xa0;». Le retirer à «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is the button of %2 already. Swap the two, so that %2 gets %3?</source>
        <translation>%1 est déjà le bouton de «&#xa0;%2&#xa0;». Les échanger, pour que «&#xa0;%2&#xa0;» reçoive %3&#xa0;?</translation>
    </message>
    <message>
        <source>The left stick moves the piece too.</source>
        <translation>Le stick gauche déplace aussi la pièce.</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Touche&#xa0;?</translation>
    </message>
    <message>
        <source>Button?</source>
        <translation>Bouton&#xa0;?</translation>
    </message>
    <message>
        <source>F10 opens the menus.</source>
        <translation>F10 ouvre les menus.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Falling Blocks Game</source>
        <comment>the kind of program, in a menu</comment>
        <translation>Jeu de blocs qui tombent</translation>
    </message>
    <message>
        <source>Steer falling pieces and fill rows to clear them</source>
        <comment>one line under the name, in a menu and a software centre</comment>
        <translation>Guidez les pièces qui tombent et remplissez des lignes pour les effacer</translation>
    </message>
    <message>
        <source>puzzle;blocks;falling;</source>
        <comment>search words for the menu, each followed by a semicolon</comment>
        <translation>puzzle;réflexion;blocs;pièces;chute;</translation>
    </message>
    <message>
        <source>Klotzfall is a single-player puzzle game. Pieces of four blocks, and now and then a cross of five, fall into a well. Move and turn them so that they fill whole rows: a full row is removed, and the pieces fall faster with every hundred rows.</source>
        <comment>the software centre&apos;s description, first paragraph</comment>
        <translation>Klotzfall est un jeu de réflexion pour un joueur. Des pièces de quatre blocs, et de temps en temps une croix de cinq, tombent dans un puits. Déplacez-les et faites-les pivoter pour remplir des lignes entières&#xa0;: une ligne pleine disparaît, et les pièces tombent plus vite toutes les cent lignes.</translation>
    </message>
    <message>
        <source>Choose among ten tile sets, four backgrounds and three colour themes; the best score is kept between games.</source>
        <comment>the software centre&apos;s description, second paragraph</comment>
        <translation>Choisissez parmi dix jeux de tuiles, quatre arrière-plans et trois thèmes de couleurs&#xa0;; le meilleur score est conservé d’une partie à l’autre.</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your new best will be saved when the settings file is free.</source>
        <translation>Votre nouveau record sera enregistré dès que le fichier des réglages sera libre.</translation>
    </message>
    <message>
        <source>Your new best could not be saved.</source>
        <translation>Votre nouveau record n’a pas pu être enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>New best result is %n points.</source>
        <translation>
            <numerusform>Nouveau record&#xa0;: %n point.</numerusform>
            <numerusform>Nouveau record&#xa0;: %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n points.</source>
        <translation>
            <numerusform>Vous avez %n point.</numerusform>
            <numerusform>Vous avez %n points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>draw the grid lines of the well, or leave them out.</source>
        <translation>tracer les lignes de la grille du puits, ou les omettre.</translation>
    </message>
    <message>
        <source>show the next piece beside the well, or keep it a surprise.</source>
        <translation>montrer la pièce suivante à côté du puits, ou en garder la surprise.</translation>
    </message>
    <message>
        <source>switch the sound effects on or off.</source>
        <translation>activer ou couper les effets sonores.</translation>
    </message>
    <message>
        <source>when it is checked, the game you are playing is kept when you close the window and waits for you, paused, the next time you start; press &lt;!--key:Pause--&gt; to play on.</source>
        <translation>quand cette option est cochée, la partie en cours est gardée à la fermeture de la fenêtre et vous attend, en pause, au prochain lancement&#xa0;; appuyez sur &lt;!--key:Pause--&gt; pour continuer.</translation>
    </message>
    <message>
        <source>a line under the game with the level, the rows removed, the time played (pauses left out) and whether the game is paused or over. The window grows by that line; the game keeps its size.</source>
        <translation>une ligne sous le jeu avec le niveau, les lignes retirées, le temps de jeu (sans les pauses) et si la partie est en pause ou terminée. La fenêtre grandit de cette ligne&#xa0;; le jeu garde sa taille.</translation>
    </message>
    <message>
        <source>outline, in the piece&apos;s own colour, the cells where the falling piece would land if you dropped it now.</source>
        <translation>entourer, dans la couleur de la pièce, les cases où la pièce qui tombe se poserait si vous la lâchiez maintenant.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 arrow</source>
        <translation>Flèche %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Klotzfall Help</source>
        <translation>Aide de Klotzfall</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> (hold)</source>
        <translation> (maintenir)</translation>
    </message>
    <message>
        <source>, or %1</source>
        <translation>, ou %1</translation>
    </message>
    <message>
        <source>No key yet (Options &gt; Controls)</source>
        <translation>Pas encore de touche (Options &gt; Commandes)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between choices</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last choice</comment>
        <translation> ou </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <comment>an on/off option&apos;s line of the list</comment>
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: %2</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>droite</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>haut</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>bas</translation>
    </message>
</context>
<context>
    <name>LicenceWindow</name>
    <message>
        <source>Klotzfall is free software under the GNU General Public License, version 3 or later. The copy of the licence that comes with the game cannot be found on this computer; the licence is published at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Klotzfall est un logiciel libre sous la licence GNU General Public License, version 3 ou ultérieure. La copie de la licence fournie avec le jeu est introuvable sur cet ordinateur&#xa0;; la licence est publiée à l’adresse https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The game in progress could not be kept for the next start. It ends when the window closes.</source>
        <translation>La partie en cours n’a pas pu être gardée pour le prochain lancement. Elle prend fin à la fermeture de la fenêtre.</translation>
    </message>
</context>
<context>
    <name>Man page</name>
    <message>
        <source>falling-blocks puzzle game</source>
        <comment>after the name, in lower case</comment>
        <translation>jeu de réflexion avec des blocs qui tombent</translation>
    </message>
    <message>
        <source>Games</source>
        <comment>the title of the manual&apos;s section 6</comment>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>section heading, in capitals as manual pages have it</comment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <comment>section heading</comment>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <comment>section heading</comment>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>KEYS</source>
        <comment>section heading</comment>
        <translation>TOUCHES</translation>
    </message>
    <message>
        <source>SCORING</source>
        <comment>section heading</comment>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>FILES</source>
        <comment>section heading</comment>
        <translation>FICHIERS</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <comment>section heading</comment>
        <translation>AUTEUR</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <comment>section heading</comment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>OPTION</source>
        <comment>in the synopsis: klotzfall [OPTION]</comment>
        <translation>OPTION</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Klotzfall...</source>
        <translation>À &amp;propos de Klotzfall...</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>Show &amp;Next</source>
        <translation>Afficher la pièce &amp;suivante</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>&amp;Keep Game</source>
        <translation>Garder la pa&amp;rtie</translation>
    </message>
    <message>
        <source>Show St&amp;atus Bar</source>
        <translation>Afficher la barre &amp;d’état</translation>
    </message>
    <message>
        <source>Show &amp;Landing</source>
        <translation>Afficher le point de &amp;chute</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Primitival art</source>
        <translation>Art &amp;primitif</translation>
    </message>
    <message>
        <source>C&amp;hild&apos;s pictures</source>
        <translation>&amp;Dessins d’enfant</translation>
    </message>
    <message>
        <source>&amp;Flowers</source>
        <translation>&amp;Fleurs</translation>
    </message>
    <message>
        <source>&amp;Snow</source>
        <translation>&amp;Neige</translation>
    </message>
    <message>
        <source>&amp;Grass</source>
        <translation>&amp;Herbe</translation>
    </message>
    <message>
        <source>F&amp;resh flowers</source>
        <translation>Fleurs f&amp;raîches</translation>
    </message>
    <message>
        <source>Gr&amp;ey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>C&amp;olors</source>
        <translation>C&amp;ouleurs</translation>
    </message>
    <message>
        <source>S&amp;ymbols</source>
        <translation>&amp;Symboles</translation>
    </message>
    <message>
        <source>&amp;Klotzfall</source>
        <translation>&amp;Klotzfall</translation>
    </message>
    <message>
        <source>&amp;Lizard</source>
        <translation>&amp;Lézard</translation>
    </message>
    <message>
        <source>Flo&amp;wer</source>
        <translation>Fl&amp;eur</translation>
    </message>
    <message>
        <source>&amp;Orange</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;Green </source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Select &amp;Tiles</source>
        <translation>Choisir les &amp;blocs</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Front Color</source>
        <translation>&amp;Thème de couleurs</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>Ta&amp;ille</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>Co&amp;mmandes...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>The pause button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Best result:</source>
        <extracomment>The caption above the best score. Bold 20 px in 150 x 40: about 142 pixels of room.</extracomment>
        <translation>Record&#xa0;:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The banner that opens the maker&apos;s page: two lines (break them with a new line), bold 25 px, about 149 pixels each.</extracomment>
        <translation>Plus de
jeux&#xa0;!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The caption beside the next piece, in capitals. Bold 26 px in 100 x 60: about 92 pixels of room; a longer word is set smaller, down to 14 px.</extracomment>
        <translation>SUIVANTE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>The word on the pause picture, in capitals. Bold 40 px: about 190 pixels of room.</extracomment>
        <translation>PAUSE</translation>
    </message>
</context>
<context>
    <name>ScoresDialog</name>
    <message>
        <source>Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminée le</translation>
    </message>
    <message>
        <source>Best ten games</source>
        <translation>Les dix meilleures parties</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear the table of the best ten games?</source>
        <translation>Effacer le tableau des dix meilleures parties&#xa0;?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Every game in it is removed. The best score is kept.</source>
        <translation>Toutes les parties qu’il contient sont supprimées. Le record est conservé.</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Effacer le tableau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Lignes %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Durée %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>ViewAccessibility</name>
    <message>
        <source>Well</source>
        <translation>Zone de jeu</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Get more games!</source>
        <translation>Plus de jeux&#xa0;!</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, paused</source>
        <translation>Score %1, record %2, niveau %3, en pause</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, game over</source>
        <translation>Score %1, record %2, niveau %3, partie terminée</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, running</source>
        <translation>Score %1, record %2, niveau %3, en cours</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Game over, score %1</source>
        <translation>Partie terminée, score %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Running again</source>
        <translation>La partie reprend</translation>
    </message>
    <message>
        <source>Level %1 reached</source>
        <translation>Niveau %1 atteint</translation>
    </message>
</context>
</TS>
