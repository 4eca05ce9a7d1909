<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Klotzfall ...</source>
        <translation>Über Klotzfall ...</translation>
    </message>
    <message>
        <source>Klotzfall Version %1</source>
        <translation>Klotzfall Version %1</translation>
    </message>
    <message>
        <source>Made by Orvane Games</source>
        <translation>Ein Spiel von Orvane Games</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Get More Games</source>
        <translation>Weitere Spiele</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Dieses Programm kommt OHNE JEDE GEWÄHRLEISTUNG. Es ist freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>The art and sounds are made by the game&apos;s own generators.</source>
        <translation>Bilder und Klänge erzeugt das Spiel mit seinen eigenen Generatoren.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>Bindings</name>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move the piece one column sideways</source>
        <translation>Den Stein eine Spalte zur Seite schieben</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Turn the piece</source>
        <translation>Den Stein drehen</translation>
    </message>
    <message>
        <source>Fall faster</source>
        <translation>Schneller fallen</translation>
    </message>
    <message>
        <source>Let the piece fall fast while the key is held</source>
        <translation>Den Stein schnell fallen lassen, solange die Taste gedrückt ist</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Fallen lassen</translation>
    </message>
    <message>
        <source>Drop the piece straight down</source>
        <translation>Den Stein gerade nach unten fallen lassen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the game, or carry on</source>
        <translation>Das Spiel anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Full screen, or back to the window</source>
        <translation>Vollbild, oder zurück zum Fenster</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Show the best ten games</source>
        <translation>Die zehn besten Spiele anzeigen</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>Zurückdrehen</translation>
    </message>
    <message>
        <source>Turn the piece the other way</source>
        <translation>Den Stein in die andere Richtung drehen</translation>
    </message>
    <message>
        <source>the NEW button</source>
        <translation>die Schaltfläche NEU</translation>
    </message>
    <message>
        <source>the PAUSE button</source>
        <translation>die Schaltfläche PAUSE</translation>
    </message>
    <message>
        <source>Open the help window</source>
        <translation>Das Hilfefenster öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Das Spiel beenden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Klotzfall, a puzzle game of falling blocks. Without options it opens its window and starts a game.</source>
        <translation>Klotzfall, ein Puzzlespiel mit fallenden Steinen. Ohne Optionen öffnet es sein Fenster und beginnt ein Spiel.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>»%1 --help« zeigt die Optionen.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option »%1«</translation>
    </message>
    <message>
        <source>takes no file or other argument: &apos;%1&apos;</source>
        <translation>nimmt keine Datei und kein anderes Argument: »%1«</translation>
    </message>
    <message>
        <source>Show these options and end.</source>
        <translation>Zeigt diese Optionen und endet.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
</context>
<context>
    <name>ControlsDialog</name>
    <message>
        <source>Press a key...</source>
        <translation>Taste drücken...</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (gehalten)</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already.</source>
        <translation>%1 ist schon die Taste für „%2“.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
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
        <translation>Linken Stick drücken</translation>
    </message>
    <message>
        <source>right stick press</source>
        <translation>Rechten Stick drücken</translation>
    </message>
    <message>
        <source>left shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>No key was pressed.</source>
        <translation>Es wurde keine Taste gedrückt.</translation>
    </message>
    <message>
        <source>Keys with Alt belong to the menus.</source>
        <translation>Tasten mit Alt gehören zu den Menüs.</translation>
    </message>
    <message>
        <source>Escape leaves a key as it was.</source>
        <translation>Esc lässt die Taste, wie sie war.</translation>
    </message>
    <message>
        <source>Shift, Ctrl, Alt and Meta act only together with another key.</source>
        <translation>Umschalt, Strg, Alt und Meta wirken nur zusammen mit einer anderen Taste.</translation>
    </message>
    <message>
        <source>Also kept: %1</source>
        <translation>Außerdem behalten: %1</translation>
    </message>
    <message>
        <source>Press a button...</source>
        <translation>Knopf drücken...</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Taste %1 für „%2“</translation>
    </message>
    <message>
        <source>Controller buttons of %1</source>
        <translation>Controller-Knöpfe für „%1“</translation>
    </message>
    <message>
        <source>Keep as it was</source>
        <translation>Lassen, wie es war</translation>
    </message>
    <message>
        <source>%1 is the only key of %2: give %2 another key first.</source>
        <translation>%1 ist die einzige Taste für „%2“: Geben Sie „%2“ zuerst eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already. Swap the two, so that %2 gets %3?</source>
        <translation>%1 ist schon die Taste für „%2“. Tauschen, sodass „%2“ %3 bekommt?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already. Take it from %2?</source>
        <translation>%1 ist schon die Taste für „%2“. „%2“ die Taste wegnehmen?</translation>
    </message>
    <message>
        <source>Take it</source>
        <translation>Wegnehmen</translation>
    </message>
    <message>
        <source>%1 is the button of %2 already. Take it from %2?</source>
        <translation>%1 ist schon der Knopf für „%2“. „%2“ den Knopf wegnehmen?</translation>
    </message>
    <message>
        <source>%1 is the button of %2 already. Swap the two, so that %2 gets %3?</source>
        <translation>%1 ist schon der Knopf für „%2“. Tauschen, sodass „%2“ %3 bekommt?</translation>
    </message>
    <message>
        <source>The left stick moves the piece too.</source>
        <translation>Der linke Stick bewegt den Stein ebenso.</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Taste?</translation>
    </message>
    <message>
        <source>Button?</source>
        <translation>Knopf?</translation>
    </message>
    <message>
        <source>F10 opens the menus.</source>
        <translation>F10 öffnet die Menüs.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Falling Blocks Game</source>
        <comment>the kind of program, in a menu</comment>
        <translation>Puzzlespiel mit fallenden Blöcken</translation>
    </message>
    <message>
        <source>Steer falling pieces and fill rows to clear them</source>
        <comment>one line under the name, in a menu and a software centre</comment>
        <translation>Fallende Steine lenken und Reihen füllen, bis sie verschwinden</translation>
    </message>
    <message>
        <source>puzzle;blocks;falling;</source>
        <comment>search words for the menu, each followed by a semicolon</comment>
        <translation>Puzzle;Denkspiel;Blöcke;Steine;fallen;</translation>
    </message>
    <message>
        <source>Klotzfall is a single-player puzzle game. Pieces of four blocks, and now and then a cross of five, fall into a well. Move and turn them so that they fill whole rows: a full row is removed, and the pieces fall faster with every hundred rows.</source>
        <comment>the software centre&apos;s description, first paragraph</comment>
        <translation>Klotzfall ist ein Puzzlespiel für eine Person. Steine aus vier Blöcken, ab und zu auch ein Kreuz aus fünf, fallen in einen Schacht. Verschieben und drehen Sie sie so, dass sie ganze Reihen füllen: Eine volle Reihe verschwindet, und mit jeweils hundert Reihen fallen die Steine schneller.</translation>
    </message>
    <message>
        <source>Choose among ten tile sets, four backgrounds and three colour themes; the best score is kept between games.</source>
        <comment>the software centre&apos;s description, second paragraph</comment>
        <translation>Wählen Sie unter zehn Steinsätzen, vier Hintergründen und drei Farbschemata; die beste Punktzahl bleibt von Spiel zu Spiel erhalten.</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over.</source>
        <translation>Spiel vorbei.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your new best will be saved when the settings file is free.</source>
        <translation>Ihr neuer Rekord wird gespeichert, sobald die Einstellungsdatei frei ist.</translation>
    </message>
    <message>
        <source>Your new best could not be saved.</source>
        <translation>Ihr neuer Rekord konnte nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>New best result is %n points.</source>
        <translation>
            <numerusform>Neuer Rekord: %n Punkt.</numerusform>
            <numerusform>Neuer Rekord: %n Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n points.</source>
        <translation>
            <numerusform>Sie haben %n Punkt.</numerusform>
            <numerusform>Sie haben %n Punkte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>draw the grid lines of the well, or leave them out.</source>
        <translation>die Gitterlinien im Schacht zeichnen oder weglassen.</translation>
    </message>
    <message>
        <source>show the next piece beside the well, or keep it a surprise.</source>
        <translation>den nächsten Stein neben dem Schacht zeigen oder ihn als Überraschung aufheben.</translation>
    </message>
    <message>
        <source>switch the sound effects on or off.</source>
        <translation>die Klangeffekte ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>when it is checked, the game you are playing is kept when you close the window and waits for you, paused, the next time you start; press &lt;!--key:Pause--&gt; to play on.</source>
        <translation>wenn der Haken gesetzt ist, wird das laufende Spiel beim Schließen des Fensters aufbewahrt und wartet beim nächsten Start angehalten auf Sie; mit &lt;!--key:Pause--&gt; spielen Sie weiter.</translation>
    </message>
    <message>
        <source>a line under the game with the level, the rows removed, the time played (pauses left out) and whether the game is paused or over. The window grows by that line; the game keeps its size.</source>
        <translation>eine Zeile unter dem Spiel mit der Stufe, den entfernten Reihen, der gespielten Zeit (ohne Pausen) und ob das Spiel angehalten oder vorbei ist. Das Fenster wird um diese Zeile höher; das Spiel behält seine Größe.</translation>
    </message>
    <message>
        <source>outline, in the piece&apos;s own colour, the cells where the falling piece would land if you dropped it now.</source>
        <translation>die Felder, auf denen der fallende Stein landen würde, ließen Sie ihn jetzt fallen, in seiner eigenen Farbe umranden.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 arrow</source>
        <translation>Pfeiltaste %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Klotzfall Help</source>
        <translation>Klotzfall-Hilfe</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> (hold)</source>
        <translation> (gedrückt halten)</translation>
    </message>
    <message>
        <source>, or %1</source>
        <translation> oder %1</translation>
    </message>
    <message>
        <source>No key yet (Options &gt; Controls)</source>
        <translation>Noch keine Taste (Optionen &gt; Steuerung)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between choices</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last choice</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <comment>an on/off option&apos;s line of the list</comment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>nach links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>nach unten</translation>
    </message>
</context>
<context>
    <name>LicenceWindow</name>
    <message>
        <source>Klotzfall is free software under the GNU General Public License, version 3 or later. The copy of the licence that comes with the game cannot be found on this computer; the licence is published at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Klotzfall ist freie Software unter der GNU General Public License, Version 3 oder später. Die Kopie der Lizenz, die mit dem Spiel kommt, ist auf diesem Computer nicht zu finden; veröffentlicht ist die Lizenz unter https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The game in progress could not be kept for the next start. It ends when the window closes.</source>
        <translation>Das laufende Spiel konnte nicht für den nächsten Start behalten werden. Es endet, wenn sich das Fenster schließt.</translation>
    </message>
</context>
<context>
    <name>Man page</name>
    <message>
        <source>falling-blocks puzzle game</source>
        <comment>after the name, in lower case</comment>
        <translation>Puzzlespiel mit fallenden Blöcken</translation>
    </message>
    <message>
        <source>Games</source>
        <comment>the title of the manual&apos;s section 6</comment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>section heading, in capitals as manual pages have it</comment>
        <translation>BEZEICHNUNG</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <comment>section heading</comment>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <comment>section heading</comment>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>KEYS</source>
        <comment>section heading</comment>
        <translation>TASTEN</translation>
    </message>
    <message>
        <source>SCORING</source>
        <comment>section heading</comment>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>FILES</source>
        <comment>section heading</comment>
        <translation>DATEIEN</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <comment>section heading</comment>
        <translation>AUTOR</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <comment>section heading</comment>
        <translation>OPTIONEN</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Scores...</source>
        <translation>&amp;Rangliste...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Klotzfall...</source>
        <translation>Ü&amp;ber Klotzfall...</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>G&amp;itter zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Next</source>
        <translation>V&amp;orschau zeigen</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Keep Game</source>
        <translation>Spiel &amp;behalten</translation>
    </message>
    <message>
        <source>Show St&amp;atus Bar</source>
        <translation>St&amp;atusleiste zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Landing</source>
        <translation>&amp;Landeplatz zeigen</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Primitival art</source>
        <translation>&amp;Urzeitkunst</translation>
    </message>
    <message>
        <source>C&amp;hild&apos;s pictures</source>
        <translation>K&amp;inderbilder</translation>
    </message>
    <message>
        <source>&amp;Flowers</source>
        <translation>&amp;Blumen</translation>
    </message>
    <message>
        <source>&amp;Snow</source>
        <translation>&amp;Schnee</translation>
    </message>
    <message>
        <source>&amp;Grass</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>F&amp;resh flowers</source>
        <translation>&amp;Frische Blumen</translation>
    </message>
    <message>
        <source>Gr&amp;ey</source>
        <translation>G&amp;rau</translation>
    </message>
    <message>
        <source>C&amp;olors</source>
        <translation>F&amp;arben</translation>
    </message>
    <message>
        <source>S&amp;ymbols</source>
        <translation>S&amp;ymbole</translation>
    </message>
    <message>
        <source>&amp;Klotzfall</source>
        <translation>&amp;Klotzfall</translation>
    </message>
    <message>
        <source>&amp;Lizard</source>
        <translation>&amp;Eidechse</translation>
    </message>
    <message>
        <source>Flo&amp;wer</source>
        <translation>Bl&amp;ume</translation>
    </message>
    <message>
        <source>&amp;Orange</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;Green </source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Select &amp;Tiles</source>
        <translation>&amp;Steine wählen</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Front Color</source>
        <translation>&amp;Farbschema</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>St&amp;euerung...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>NEU</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>The pause button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Best result:</source>
        <extracomment>The caption above the best score. Bold 20 px in 150 x 40: about 142 pixels of room.</extracomment>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The banner that opens the maker&apos;s page: two lines (break them with a new line), bold 25 px, about 149 pixels each.</extracomment>
        <translation>Mehr
Spiele!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The caption beside the next piece, in capitals. Bold 26 px in 100 x 60: about 92 pixels of room; a longer word is set smaller, down to 14 px.</extracomment>
        <translation>NÄCHSTER</translation>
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
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Best ten games</source>
        <translation>Die zehn besten Spiele</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear the table of the best ten games?</source>
        <translation>Die Tabelle der zehn besten Spiele leeren?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Every game in it is removed. The best score is kept.</source>
        <translation>Alle Spiele darin werden entfernt. Der Rekord bleibt erhalten.</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Tabelle leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Reihen %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
</context>
<context>
    <name>ViewAccessibility</name>
    <message>
        <source>Well</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Get more games!</source>
        <translation>Weitere Spiele!</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, paused</source>
        <translation>Punkte %1, Rekord %2, Stufe %3, angehalten</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, game over</source>
        <translation>Punkte %1, Rekord %2, Stufe %3, Spiel vorbei</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, running</source>
        <translation>Punkte %1, Rekord %2, Stufe %3, läuft</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Game over, score %1</source>
        <translation>Spiel vorbei, Punkte %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Running again</source>
        <translation>Läuft wieder</translation>
    </message>
    <message>
        <source>Level %1 reached</source>
        <translation>Stufe %1 erreicht</translation>
    </message>
</context>
</TS>
