<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Picture</name>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Best result:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <translation>Mehr
Spiele!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>DANN</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
</context>
</TS>
