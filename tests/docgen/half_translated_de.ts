<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Desktop</name>
    <message>
        <source>Falling Blocks Game</source>
        <comment>the kind of program, in a menu</comment>
        <translation type="unfinished">Puzzlespiel mit fallenden Blöcken</translation>
    </message>
</context>
</TS>
