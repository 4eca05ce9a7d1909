<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Picture</name>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Best result:</source>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <translation>¡Más
juegos!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSA</translation>
    </message>
</context>
</TS>
