<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Picture</name>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="25"/>
        <source>NEW</source>
        <extracomment>The new-game button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>NUEVO</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="27"/>
        <source>PAUSE</source>
        <extracomment>The pause button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="29"/>
        <source>Best result:</source>
        <extracomment>The caption above the best score. Bold 20 px in 150 x 40: about 142 pixels of room.</extracomment>
        <translation>Récord:</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="31"/>
        <source>Get more
games!</source>
        <extracomment>The banner that opens the maker&apos;s page: two lines (break them with a new line), bold 25 px, about 149 pixels each.</extracomment>
        <translation>¡Más
juegos!</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="33"/>
        <source>NEXT</source>
        <extracomment>The caption beside the next piece, in capitals. Bold 26 px in 100 x 60: about 92 pixels of room.</extracomment>
        <translation>SIGUE</translation>
    </message>
    <message>
        <location filename="../tools/artgen/PictureWords.h" line="35"/>
        <source>PAUSED</source>
        <extracomment>The word on the pause picture, in capitals. Bold 40 px: about 190 pixels of room.</extracomment>
        <translation>PAUSA</translation>
    </message>
</context>
</TS>
