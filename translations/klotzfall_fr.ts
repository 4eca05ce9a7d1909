<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Picture</name>
    <message>
        <source>NEW</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Best result:</source>
        <translation>Record :</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <translation>Plus de
jeux !</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PUIS</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
</context>
</TS>
