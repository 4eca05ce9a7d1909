<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GameOverDialog</name>
    <message numerus="yes">
        <source>New best result is %n points.</source>
        <translation>
            <numerusform>New best result is %n point.</numerusform>
            <numerusform>New best result is %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n points.</source>
        <translation>
            <numerusform>You have %n point.</numerusform>
            <numerusform>You have %n points.</numerusform>
        </translation>
    </message>
</context>
</TS>
