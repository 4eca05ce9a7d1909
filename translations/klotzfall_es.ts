<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Klotzfall ...</source>
        <translation>Acerca de Klotzfall ...</translation>
    </message>
    <message>
        <source>Klotzfall Version %1</source>
        <translation>Klotzfall versión %1</translation>
    </message>
    <message>
        <source>Made by Orvane Games</source>
        <translation>Un juego de Orvane Games</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Get More Games</source>
        <translation>Más juegos</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvane Games</source>
        <translation>Copyright © 2026 Orvane Games</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Este programa se ofrece SIN NINGUNA GARANTÍA. Es software libre bajo la licencia GNU General Public License, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>The art and sounds are made by the game&apos;s own generators.</source>
        <translation>Las imágenes y los sonidos los crean los propios generadores del juego.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
</context>
<context>
    <name>Bindings</name>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move the piece one column sideways</source>
        <translation>Mover la pieza una columna hacia el lado</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Turn the piece</source>
        <translation>Girar la pieza</translation>
    </message>
    <message>
        <source>Fall faster</source>
        <translation>Caer más rápido</translation>
    </message>
    <message>
        <source>Let the piece fall fast while the key is held</source>
        <translation>Hacer caer la pieza deprisa mientras se mantiene la tecla</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Drop the piece straight down</source>
        <translation>Dejar caer la pieza directamente hasta abajo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una nueva partida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause the game, or carry on</source>
        <translation>Pausar la partida o continuarla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Full screen, or back to the window</source>
        <translation>Pantalla completa, o volver a la ventana</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Show the best ten games</source>
        <translation>Mostrar las diez mejores partidas</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>Girar al revés</translation>
    </message>
    <message>
        <source>Turn the piece the other way</source>
        <translation>Girar la pieza en el otro sentido</translation>
    </message>
    <message>
        <source>the NEW button</source>
        <translation>el botón NUEVO</translation>
    </message>
    <message>
        <source>the PAUSE button</source>
        <translation>el botón PAUSA</translation>
    </message>
    <message>
        <source>Open the help window</source>
        <translation>Abrir la ventana de ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Salir del juego</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Klotzfall, a puzzle game of falling blocks. Without options it opens its window and starts a game.</source>
        <translation>Klotzfall, un juego de rompecabezas de bloques que caen. Sin opciones, abre su ventana y empieza una partida.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Prueba «%1 --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>takes no file or other argument: &apos;%1&apos;</source>
        <translation>no admite ningún archivo ni otro argumento: «%1»</translation>
    </message>
    <message>
        <source>Show these options and end.</source>
        <translation>Muestra estas opciones y termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
</context>
<context>
    <name>ControlsDialog</name>
    <message>
        <source>Press a key...</source>
        <translation>Pulsa una tecla...</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (mantenida)</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already.</source>
        <translation>%1 ya es la tecla de «%2».</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>left stick press</source>
        <translation>Pulsar el stick izquierdo</translation>
    </message>
    <message>
        <source>right stick press</source>
        <translation>Pulsar el stick derecho</translation>
    </message>
    <message>
        <source>left shoulder</source>
        <translation>Botón superior izquierdo</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>Botón superior derecho</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>No key was pressed.</source>
        <translation>No se ha pulsado ninguna tecla.</translation>
    </message>
    <message>
        <source>Keys with Alt belong to the menus.</source>
        <translation>Las teclas con Alt son de los menús.</translation>
    </message>
    <message>
        <source>Escape leaves a key as it was.</source>
        <translation>Esc deja la tecla como estaba.</translation>
    </message>
    <message>
        <source>Shift, Ctrl, Alt and Meta act only together with another key.</source>
        <translation>Mayús, Ctrl, Alt y Meta solo actúan junto con otra tecla.</translation>
    </message>
    <message>
        <source>Also kept: %1</source>
        <translation>También se guardan: %1</translation>
    </message>
    <message>
        <source>Press a button...</source>
        <translation>Pulsa un botón...</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Tecla %1 de «%2»</translation>
    </message>
    <message>
        <source>Controller buttons of %1</source>
        <translation>Botones del mando de «%1»</translation>
    </message>
    <message>
        <source>Keep as it was</source>
        <translation>Dejar como estaba</translation>
    </message>
    <message>
        <source>%1 is the only key of %2: give %2 another key first.</source>
        <translation>%1 es la única tecla de «%2»: dale antes otra tecla a «%2».</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already. Swap the two, so that %2 gets %3?</source>
        <translation>%1 ya es la tecla de «%2». ¿Intercambiarlas, para que «%2» reciba %3?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>%1 is the key of %2 already. Take it from %2?</source>
        <translation>%1 ya es la tecla de «%2». ¿Quitársela a «%2»?</translation>
    </message>
    <message>
        <source>Take it</source>
        <translation>Tomar</translation>
    </message>
    <message>
        <source>%1 is the button of %2 already. Take it from %2?</source>
        <translation>%1 ya es el botón de «%2». ¿Quitárselo a «%2»?</translation>
    </message>
    <message>
        <source>%1 is the button of %2 already. Swap the two, so that %2 gets %3?</source>
        <translation>%1 ya es el botón de «%2». ¿Intercambiarlos, para que «%2» reciba %3?</translation>
    </message>
    <message>
        <source>The left stick moves the piece too.</source>
        <translation>El stick izquierdo también mueve la pieza.</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>¿Tecla?</translation>
    </message>
    <message>
        <source>Button?</source>
        <translation>¿Botón?</translation>
    </message>
    <message>
        <source>F10 opens the menus.</source>
        <translation>F10 abre los menús.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Falling Blocks Game</source>
        <comment>the kind of program, in a menu</comment>
        <translation>Juego de bloques que caen</translation>
    </message>
    <message>
        <source>Steer falling pieces and fill rows to clear them</source>
        <comment>one line under the name, in a menu and a software centre</comment>
        <translation>Guía las piezas que caen y llena filas para eliminarlas</translation>
    </message>
    <message>
        <source>puzzle;blocks;falling;</source>
        <comment>search words for the menu, each followed by a semicolon</comment>
        <translation>puzle;rompecabezas;bloques;piezas;caída;</translation>
    </message>
    <message>
        <source>Klotzfall is a single-player puzzle game. Pieces of four blocks, and now and then a cross of five, fall into a well. Move and turn them so that they fill whole rows: a full row is removed, and the pieces fall faster with every hundred rows.</source>
        <comment>the software centre&apos;s description, first paragraph</comment>
        <translation>Klotzfall es un juego de puzle para un jugador. Piezas de cuatro bloques, y de vez en cuando una cruz de cinco, caen en un pozo. Muévelas y gíralas para llenar filas enteras: una fila completa desaparece, y cada cien filas las piezas caen más rápido.</translation>
    </message>
    <message>
        <source>Choose among ten tile sets, four backgrounds and three colour themes; the best score is kept between games.</source>
        <comment>the software centre&apos;s description, second paragraph</comment>
        <translation>Elige entre diez juegos de fichas, cuatro fondos y tres temas de color; la mejor puntuación se conserva de una partida a otra.</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your new best will be saved when the settings file is free.</source>
        <translation>Tu nuevo récord se guardará cuando el archivo de configuración quede libre.</translation>
    </message>
    <message>
        <source>Your new best could not be saved.</source>
        <translation>No se ha podido guardar tu nuevo récord.</translation>
    </message>
    <message numerus="yes">
        <source>New best result is %n points.</source>
        <translation>
            <numerusform>Nuevo récord: %n punto.</numerusform>
            <numerusform>Nuevo récord: %n puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n points.</source>
        <translation>
            <numerusform>Has conseguido %n punto.</numerusform>
            <numerusform>Has conseguido %n puntos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>draw the grid lines of the well, or leave them out.</source>
        <translation>dibujar las líneas de la cuadrícula del pozo, u omitirlas.</translation>
    </message>
    <message>
        <source>show the next piece beside the well, or keep it a surprise.</source>
        <translation>enseñar la pieza siguiente junto al pozo, o guardarla como sorpresa.</translation>
    </message>
    <message>
        <source>switch the sound effects on or off.</source>
        <translation>activar o desactivar los efectos de sonido.</translation>
    </message>
    <message>
        <source>when it is checked, the game you are playing is kept when you close the window and waits for you, paused, the next time you start; press &lt;!--key:Pause--&gt; to play on.</source>
        <translation>si está marcada, la partida en curso se guarda al cerrar la ventana y te espera, en pausa, la próxima vez que abras el juego; pulsa &lt;!--key:Pause--&gt; para seguir.</translation>
    </message>
    <message>
        <source>a line under the game with the level, the rows removed, the time played (pauses left out) and whether the game is paused or over. The window grows by that line; the game keeps its size.</source>
        <translation>una línea bajo el juego con el nivel, las filas eliminadas, el tiempo jugado (sin las pausas) y si la partida está en pausa o ha terminado. La ventana crece en esa línea; el juego conserva su tamaño.</translation>
    </message>
    <message>
        <source>outline, in the piece&apos;s own colour, the cells where the falling piece would land if you dropped it now.</source>
        <translation>rodear, en el color de la pieza, las casillas donde se posaría la pieza que cae si la dejaras caer ahora.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 arrow</source>
        <translation>Flecha %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Klotzfall Help</source>
        <translation>Ayuda de Klotzfall</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> (hold)</source>
        <translation> (mantener)</translation>
    </message>
    <message>
        <source>, or %1</source>
        <translation>, o %1</translation>
    </message>
    <message>
        <source>No key yet (Options &gt; Controls)</source>
        <translation>Aún sin tecla (Opciones &gt; Controles)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between choices</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last choice</comment>
        <translation> o </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <comment>an on/off option&apos;s line of the list</comment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>arrow key, for %1 of &quot;%1 arrow&quot;</comment>
        <translation>abajo</translation>
    </message>
</context>
<context>
    <name>LicenceWindow</name>
    <message>
        <source>Klotzfall is free software under the GNU General Public License, version 3 or later. The copy of the licence that comes with the game cannot be found on this computer; the licence is published at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Klotzfall es software libre bajo la licencia GNU General Public License, versión 3 o posterior. La copia de la licencia que acompaña al juego no se encuentra en este equipo; la licencia está publicada en https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The game in progress could not be kept for the next start. It ends when the window closes.</source>
        <translation>La partida en curso no se ha podido guardar para el próximo inicio. Termina al cerrarse la ventana.</translation>
    </message>
</context>
<context>
    <name>Man page</name>
    <message>
        <source>falling-blocks puzzle game</source>
        <comment>after the name, in lower case</comment>
        <translation>juego de puzle con bloques que caen</translation>
    </message>
    <message>
        <source>Games</source>
        <comment>the title of the manual&apos;s section 6</comment>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>section heading, in capitals as manual pages have it</comment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <comment>section heading</comment>
        <translation>SINOPSIS</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <comment>section heading</comment>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>KEYS</source>
        <comment>section heading</comment>
        <translation>TECLAS</translation>
    </message>
    <message>
        <source>SCORING</source>
        <comment>section heading</comment>
        <translation>PUNTUACIÓN</translation>
    </message>
    <message>
        <source>FILES</source>
        <comment>section heading</comment>
        <translation>ARCHIVOS</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <comment>section heading</comment>
        <translation>AUTOR</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <comment>section heading</comment>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>OPTION</source>
        <comment>in the synopsis: klotzfall [OPTION]</comment>
        <translation>OPCIÓN</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Scores...</source>
        <translation>&amp;Puntuaciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Klotzfall...</source>
        <translation>&amp;Acerca de Klotzfall...</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Mostrar &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Show &amp;Next</source>
        <translation>Mostrar s&amp;iguiente</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>&amp;Keep Game</source>
        <translation>&amp;Guardar la partida</translation>
    </message>
    <message>
        <source>Show St&amp;atus Bar</source>
        <translation>Mostrar &amp;barra de estado</translation>
    </message>
    <message>
        <source>Show &amp;Landing</source>
        <translation>Mostrar dó&amp;nde cae</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Primitival art</source>
        <translation>Arte &amp;primitivo</translation>
    </message>
    <message>
        <source>C&amp;hild&apos;s pictures</source>
        <translation>&amp;Dibujos infantiles</translation>
    </message>
    <message>
        <source>&amp;Flowers</source>
        <translation>&amp;Flores</translation>
    </message>
    <message>
        <source>&amp;Snow</source>
        <translation>&amp;Nieve</translation>
    </message>
    <message>
        <source>&amp;Grass</source>
        <translation>&amp;Hierba</translation>
    </message>
    <message>
        <source>F&amp;resh flowers</source>
        <translation>Flores f&amp;rescas</translation>
    </message>
    <message>
        <source>Gr&amp;ey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>C&amp;olors</source>
        <translation>C&amp;olores</translation>
    </message>
    <message>
        <source>S&amp;ymbols</source>
        <translation>&amp;Símbolos</translation>
    </message>
    <message>
        <source>&amp;Klotzfall</source>
        <translation>&amp;Klotzfall</translation>
    </message>
    <message>
        <source>&amp;Lizard</source>
        <translation>&amp;Lagarto</translation>
    </message>
    <message>
        <source>Flo&amp;wer</source>
        <translation>Fl&amp;or</translation>
    </message>
    <message>
        <source>&amp;Orange</source>
        <translation>&amp;Naranja</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>&amp;Green </source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Select &amp;Tiles</source>
        <translation>Elegir &amp;fichas</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>Fon&amp;do</translation>
    </message>
    <message>
        <source>&amp;Front Color</source>
        <translation>&amp;Esquema de colores</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>Contro&amp;les...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>The pause button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Best result:</source>
        <extracomment>The caption above the best score. Bold 20 px in 150 x 40: about 142 pixels of room.</extracomment>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The banner that opens the maker&apos;s page: two lines (break them with a new line), bold 25 px, about 149 pixels each.</extracomment>
        <translation>¡Más
juegos!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The caption beside the next piece, in capitals. Bold 26 px in 100 x 60: about 92 pixels of room; a longer word is set smaller, down to 14 px.</extracomment>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>The word on the pause picture, in capitals. Bold 40 px: about 190 pixels of room.</extracomment>
        <translation>PAUSA</translation>
    </message>
</context>
<context>
    <name>ScoresDialog</name>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Best ten games</source>
        <translation>Las diez mejores partidas</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear the table of the best ten games?</source>
        <translation>¿Borrar la tabla de las diez mejores partidas?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Every game in it is removed. The best score is kept.</source>
        <translation>Se eliminan todas sus partidas. El récord se conserva.</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Borrar tabla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Rows %1</source>
        <translation>Filas %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
</context>
<context>
    <name>ViewAccessibility</name>
    <message>
        <source>Well</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Get more games!</source>
        <translation>¡Más juegos!</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, paused</source>
        <translation>Puntos %1, récord %2, nivel %3, en pausa</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, game over</source>
        <translation>Puntos %1, récord %2, nivel %3, partida terminada</translation>
    </message>
    <message>
        <source>Score %1, best %2, level %3, running</source>
        <translation>Puntos %1, récord %2, nivel %3, en juego</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Game over, score %1</source>
        <translation>Fin de la partida, puntos %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Running again</source>
        <translation>De nuevo en juego</translation>
    </message>
    <message>
        <source>Level %1 reached</source>
        <translation>Nivel %1 alcanzado</translation>
    </message>
</context>
</TS>
