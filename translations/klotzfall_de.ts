<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Picture</name>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="25"/>
        <source>NEW</source>
        <extracomment>The new-game button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>NEU</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="27"/>
        <source>PAUSE</source>
        <extracomment>The pause button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="29"/>
        <source>Best result:</source>
        <extracomment>The caption above the best score. Bold 20 px in 150 x 40: about 142 pixels of room.</extracomment>
        <translation>Rekord:</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="31"/>
        <source>Get more
games!</source>
        <extracomment>The banner that opens the maker&apos;s page: two lines (break them with a new line), bold 25 px, about 149 pixels each.</extracomment>
        <translation>Mehr
Spiele!</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="33"/>
        <source>NEXT</source>
        <extracomment>The caption beside the next piece, in capitals. Bold 26 px in 100 x 60: about 92 pixels of room.</extracomment>
        <translation>DANN</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="35"/>
        <source>PAUSED</source>
        <extracomment>The word on the pause picture, in capitals. Bold 40 px: about 190 pixels of room.</extracomment>
        <translation>PAUSE</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <location filename="../resources/desktop/DesktopTexts.h" line="19"/>
        <source>Falling Blocks Game</source>
        <comment>the kind of program, in a menu</comment>
        <translation>Puzzlespiel mit fallenden Blöcken</translation>
    </message>
    <message>
        <location filename="../resources/desktop/DesktopTexts.h" line="20"/>
        <source>Steer falling pieces and fill rows to clear them</source>
        <comment>one line under the name, in a menu and a software centre</comment>
        <translation>Fallende Steine lenken und Reihen füllen, bis sie verschwinden</translation>
    </message>
    <message>
        <location filename="../resources/desktop/DesktopTexts.h" line="22"/>
        <source>puzzle;blocks;falling;</source>
        <comment>search words for the menu, each followed by a semicolon</comment>
        <translation>Puzzle;Denkspiel;Blöcke;Steine;fallen;</translation>
    </message>
    <message>
        <location filename="../resources/desktop/DesktopTexts.h" line="24"/>
        <source>Klotzfall is a single-player puzzle game. Pieces of four blocks, and now and then a cross of five, fall into a well. Move and turn them so that they fill whole rows: a full row is removed, and the pieces fall faster with every hundred rows.</source>
        <comment>the software centre&apos;s description, first paragraph</comment>
        <translation>Klotzfall ist ein Puzzlespiel für eine Person. Steine aus vier Blöcken, ab und zu auch ein Kreuz aus fünf, fallen in einen Schacht. Verschieben und drehen Sie sie so, dass sie ganze Reihen füllen: Eine volle Reihe verschwindet, und mit jeweils hundert Reihen fallen die Steine schneller.</translation>
    </message>
    <message>
        <location filename="../resources/desktop/DesktopTexts.h" line="30"/>
        <source>Choose among nine tile sets, four backgrounds and three colour themes; the best score is kept between games.</source>
        <comment>the software centre&apos;s description, second paragraph</comment>
        <translation>Wählen Sie unter neun Steinsätzen, vier Hintergründen und drei Farbschemata; die beste Punktzahl bleibt von Spiel zu Spiel erhalten.</translation>
    </message>
</context>
<context>
    <name>Man page</name>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="19"/>
        <source>falling-blocks puzzle game</source>
        <comment>after the name, in lower case</comment>
        <translation>Puzzlespiel mit fallenden Blöcken</translation>
    </message>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="20"/>
        <source>Games</source>
        <comment>the title of the manual&apos;s section 6</comment>
        <translation>Spiele</translation>
    </message>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="21"/>
        <source>NAME</source>
        <comment>section heading, in capitals as manual pages have it</comment>
        <translation>BEZEICHNUNG</translation>
    </message>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="22"/>
        <source>SYNOPSIS</source>
        <comment>section heading</comment>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="23"/>
        <source>DESCRIPTION</source>
        <comment>section heading</comment>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="24"/>
        <source>KEYS</source>
        <comment>section heading</comment>
        <translation>TASTEN</translation>
    </message>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="25"/>
        <source>SCORING</source>
        <comment>section heading</comment>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="26"/>
        <source>FILES</source>
        <comment>section heading</comment>
        <translation>DATEIEN</translation>
    </message>
    <message>
        <location filename="../resources/help/ManPageTexts.h" line="27"/>
        <source>AUTHOR</source>
        <comment>section heading</comment>
        <translation>AUTOR</translation>
    </message>
</context>
</TS>
