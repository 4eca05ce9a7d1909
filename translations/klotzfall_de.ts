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
        <source>the New Game button</source>
        <translation>die Schaltfläche „Neues Spiel“</translation>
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
        <source>the Pause button</source>
        <translation>die Schaltfläche „Pause“</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Diese Hilfe anzeigen</translation>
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
        <source>Choose among nine tile sets, four backgrounds and three colour themes; the best score is kept between games.</source>
        <comment>the software centre&apos;s description, second paragraph</comment>
        <translation>Wählen Sie unter neun Steinsätzen, vier Hintergründen und drei Farbschemata; die beste Punktzahl bleibt von Spiel zu Spiel erhalten.</translation>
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
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Steine wählen</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Front Color</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Steuerung...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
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
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Gitter zeigen</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Vorschau zeigen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Primitival art</source>
        <translation>Urzeitkunst</translation>
    </message>
    <message>
        <source>Child&apos;s pictures</source>
        <translation>Kinderbilder</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Frische Blumen</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Klotzfall</source>
        <translation>Klotzfall</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Eidechse</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green </source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Keep Game</source>
        <translation>Spiel behalten</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>Statusleiste zeigen</translation>
    </message>
    <message>
        <source>Show Landing</source>
        <translation>Landeplatz zeigen</translation>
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
        <extracomment>The caption beside the next piece, in capitals. Bold 26 px in 100 x 60: about 92 pixels of room.</extracomment>
        <translation>DANN</translation>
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
        <source>Score %1, best %2, paused</source>
        <translation>Punkte %1, Rekord %2, angehalten</translation>
    </message>
    <message>
        <source>Score %1, best %2, running</source>
        <translation>Punkte %1, Rekord %2, läuft</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
</context>
</TS>
