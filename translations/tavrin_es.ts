<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Alert</name>
    <message>
        <source>Today: </source>
        <translation>Hoy: </translation>
    </message>
</context>
<context>
    <name>BoxMenu</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A month calendar that lives on the desktop.</source>
        <translation>Un calendario mensual que vive en el escritorio.</translation>
    </message>
    <message>
        <source>Keep calendar.dat and the theme packs in &lt;dir&gt;.</source>
        <translation>Guardar calendar.dat y los paquetes de temas en &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Started at logon.</source>
        <translation>Iniciado al iniciar sesión.</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (cada año)</translation>
    </message>
    <message>
        <source>today takes no arguments</source>
        <translation>today no admite argumentos</translation>
    </message>
    <message>
        <source>usage: tavrin remove DATE [--yearly]</source>
        <translation>uso: tavrin remove FECHA [--yearly]</translation>
    </message>
    <message>
        <source>usage: tavrin import FILE</source>
        <translation>uso: tavrin import ARCHIVO</translation>
    </message>
    <message>
        <source>usage: tavrin export FILE</source>
        <translation>uso: tavrin export ARCHIVO</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try tavrin --help)</source>
        <translation>orden desconocida «%1» (pruebe tavrin --help)</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (use YYYY-MM-DD or %2)</source>
        <translation>no es una fecha: «%1» (use AAAA-MM-DD o %2)</translation>
    </message>
    <message>
        <source>usage: tavrin list [FROM [TO]]</source>
        <translation>uso: tavrin list [DESDE [HASTA]]</translation>
    </message>
    <message>
        <source>the range ends before it starts: %1 to %2</source>
        <translation>el intervalo termina antes de empezar: %1 a %2</translation>
    </message>
    <message>
        <source>usage: tavrin add DATE TEXT [--yearly]</source>
        <translation>uso: tavrin add FECHA TEXTO [--yearly]</translation>
    </message>
    <message>
        <source>the text is empty (tavrin remove clears a day)</source>
        <translation>el texto está vacío (tavrin remove vacía un día)</translation>
    </message>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>Asegúrese de no haber usado comillas (&quot;) en su entrada.</translation>
    </message>
    <message>
        <source>no yearly event on %1</source>
        <translation>no hay evento anual el %1</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: give a .ics or .csv file</source>
        <translation>no se puede importar «%1»: indique un archivo .ics o .csv</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>no se puede leer «%1»</translation>
    </message>
    <message>
        <source>cannot export to &apos;%1&apos;: give a .ics, .csv or .txt file</source>
        <translation>no se puede exportar a «%1»: indique un archivo .ics, .csv o .txt</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file. (%1)</source>
        <translation>Error al exportar al archivo CSV. (%1)</translation>
    </message>
    <message>
        <source>Error when exporting to text file. (%1)</source>
        <translation>Error al exportar al archivo de texto. (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...

%1
</source>
        <translation>
            <numerusform>Se exportó %n evento al archivo CSV...

%1
</numerusform>
            <numerusform>Se exportaron %n eventos al archivo CSV...

%1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...

%1
</source>
        <translation>
            <numerusform>Se exportó %n evento al archivo de texto...

%1
</numerusform>
            <numerusform>Se exportaron %n eventos al archivo de texto...

%1
</numerusform>
        </translation>
    </message>
    <message>
        <source>today, list: print a JSON array of events.</source>
        <translation>today, list: imprimir un array JSON de eventos.</translation>
    </message>
    <message>
        <source>add, remove: the event every year.</source>
        <translation>add, remove: el evento de cada año.</translation>
    </message>
    <message>
        <source>What to do (see above).</source>
        <translation>Qué hacer (véase arriba).</translation>
    </message>
    <message>
        <source>no command given (try tavrin --help)</source>
        <translation>no se indicó ninguna orden (pruebe tavrin --help)</translation>
    </message>
    <message>
        <source>--home needs a folder</source>
        <translation>--home necesita una carpeta</translation>
    </message>
    <message>
        <source>export: CSV dates as YYYY-MM-DD.</source>
        <translation>export: fechas CSV como AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a calendar holds</source>
        <translation>%1 supera los %2 MB, más de lo que cabe en un calendario</translation>
    </message>
    <message>
        <source>a quote that never closes; the rest of the file is skipped</source>
        <translation>unas comillas que no se cierran; se omite el resto del archivo</translation>
    </message>
    <message>
        <source>not an event entry</source>
        <translation>no es una entrada de evento</translation>
    </message>
    <message>
        <source>%1 names no day</source>
        <translation>%1 no designa ningún día</translation>
    </message>
    <message>
        <source>skipped %1 %2</source>
        <translation>se omitió %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n more entries of %1</source>
        <translation>
            <numerusform>se omitió %n entrada más de %1</numerusform>
            <numerusform>se omitieron %n entradas más de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no desktop notification service answered</source>
        <translation>no respondió ningún servicio de notificaciones del escritorio</translation>
    </message>
    <message>
        <source>calendar.dat is busy: another program (process %1) holds %2</source>
        <translation>calendar.dat está ocupado: otro programa (proceso %1) tiene %2</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 does not exist</source>
        <translation>no se puede bloquear calendar.dat: la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 is not a folder</source>
        <translation>no se puede bloquear calendar.dat: %1 no es una carpeta</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 cannot be written</source>
        <translation>no se puede bloquear calendar.dat: no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 cannot be made</source>
        <translation>no se puede bloquear calendar.dat: no se puede crear %1</translation>
    </message>
    <message>
        <source>the text was cut to %1 characters, the most a day holds</source>
        <translation>el texto se recortó a %1 caracteres, lo máximo que cabe en un día</translation>
    </message>
    <message>
        <source>no one-off event on %1</source>
        <translation>no hay evento único el %1</translation>
    </message>
    <message>
        <source>%1 names no day an iCalendar file holds</source>
        <translation>%1 no designa ningún día que quepa en un archivo iCalendar</translation>
    </message>
    <message>
        <source>A month calendar that lives on the desktop; without a command it shows the calendar.

Commands:
  today                    today&apos;s event, as its day box shows it
  list [FROM [TO]]         the events of a range, by default this month
  add DATE TEXT            sets the day&apos;s one-off event (for that date only)
  add DATE TEXT --yearly   sets the day&apos;s yearly event (every year)
  remove DATE              removes the day&apos;s one-off event
  remove DATE --yearly     removes the day&apos;s yearly event
  import FILE              merges the events of a .ics or .csv file
  export FILE              writes every event to a .ics, .csv or .txt file

A day can hold a one-off and a yearly event; add and remove touch only the
kind they are told. DATE is YYYY-MM-DD or the locale&apos;s short date. A text
longer than 4000 characters is cut to that length.

Exit status: 0 done; 1 nothing found (no event, or no entry of that kind to
remove); 2 bad usage or input, nothing changed; 3 done, but entries of
calendar.dat that cannot be read were skipped (today, list, export: each is
named with its line on standard error).</source>
        <translation>Un calendario mensual que vive en el escritorio; sin una orden muestra el calendario.

Órdenes:
  today                    el evento de hoy, como lo muestra su casilla
  list [DESDE [HASTA]]     los eventos de un intervalo, por omisión este mes
  add FECHA TEXTO          fija el evento único del día (solo esa fecha)
  add FECHA TEXTO --yearly fija el evento anual del día (cada año)
  remove FECHA             quita el evento único del día
  remove FECHA --yearly    quita el evento anual del día
  import ARCHIVO           combina los eventos de un archivo .ics o .csv
  export ARCHIVO           escribe todos los eventos en un archivo .ics, .csv o .txt

Un día puede tener un evento único y uno anual; add y remove solo tocan el tipo
indicado. FECHA es AAAA-MM-DD o la fecha corta de la configuración regional. Un
texto de más de 4000 caracteres se recorta a esa longitud.

Estado: 0 hecho; 1 nada encontrado (ningún evento, o ninguna entrada de ese tipo
que quitar); 2 uso o entrada incorrectos, nada cambiado; 3 hecho, pero se
omitieron entradas ilegibles de calendar.dat (today, list, export: cada una se
nombra con su línea en la salida de errores).</translation>
    </message>
    <message>
        <source>today: show the event as a desktop notification too.</source>
        <translation>today: mostrar también el evento como notificación del escritorio.</translation>
    </message>
    <message>
        <source> (try tavrin --help)</source>
        <translation> (pruebe tavrin --help)</translation>
    </message>
    <message>
        <source>out of memory: nothing was changed</source>
        <translation>sin memoria: no se cambió nada</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>The file&apos;s dates read day first as well as month first: they were read in the order of this computer&apos;s dates (%1).</source>
        <translation>Las fechas del archivo se leen tanto con el día primero como con el mes primero: se han leído en el orden de las fechas de este equipo (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Successfully imported %n events from the CSV file...</source>
        <translation>
            <numerusform>Se importó %n evento del archivo CSV...</numerusform>
            <numerusform>Se importaron %n eventos del archivo CSV...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records without a start date were skipped.</source>
        <translation>
            <numerusform>Se omitió %n registro sin fecha de inicio.</numerusform>
            <numerusform>Se omitieron %n registros sin fecha de inicio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: a CSV file may hold up to %1 MB.</source>
        <translation>El archivo es demasiado grande para importarlo: un archivo CSV puede tener hasta %1 MB.</translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>Error al importar desde el archivo CSV.</translation>
    </message>
    <message>
        <source>Invalid CSV file or missing required headings.</source>
        <translation>Archivo CSV no válido o faltan encabezados obligatorios.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Error loading in data file.</source>
        <translation>Error al cargar el archivo de datos.</translation>
    </message>
    <message>
        <source>Error saving data file.</source>
        <translation>Error al guardar el archivo de datos.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>EventsOverview</name>
    <message>
        <source> (every year)  -  </source>
        <translation> (cada año)  -  </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message>
        <source>Jan: </source>
        <translation>ene: </translation>
    </message>
    <message>
        <source>Feb: </source>
        <translation>feb: </translation>
    </message>
    <message>
        <source>Mar: </source>
        <translation>mar: </translation>
    </message>
    <message>
        <source>Apr: </source>
        <translation>abr: </translation>
    </message>
    <message>
        <source>May: </source>
        <translation>may: </translation>
    </message>
    <message>
        <source>Jun: </source>
        <translation>jun: </translation>
    </message>
    <message>
        <source>July: </source>
        <translation>jul: </translation>
    </message>
    <message>
        <source>Aug: </source>
        <translation>ago: </translation>
    </message>
    <message>
        <source>Sep: </source>
        <translation>sep: </translation>
    </message>
    <message>
        <source>Oct: </source>
        <translation>oct: </translation>
    </message>
    <message>
        <source>Nov: </source>
        <translation>nov: </translation>
    </message>
    <message>
        <source>Dec: </source>
        <translation>dic: </translation>
    </message>
    <message>
        <source>Total Events: </source>
        <translation>Eventos en total: </translation>
    </message>
    <message>
        <source>Events This Year: </source>
        <translation>Eventos este año: </translation>
    </message>
    <message>
        <source>No. Before Today: </source>
        <translation>Antes de hoy: </translation>
    </message>
    <message>
        <source>No. After Today: </source>
        <translation>Después de hoy: </translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message numerus="yes">
        <source>Successfully imported %n events from the iCalendar file...</source>
        <translation>
            <numerusform>Se importó %n evento del archivo iCalendar...</numerusform>
            <numerusform>Se importaron %n eventos del archivo iCalendar...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n cancelado</numerusform>
            <numerusform>%n cancelados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a start date</source>
        <translation>
            <numerusform>%n sin fecha de inicio</numerusform>
            <numerusform>%n sin fecha de inicio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a summary</source>
        <translation>
            <numerusform>%n sin resumen</numerusform>
            <numerusform>%n sin resumen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the dates the calendar holds</source>
        <translation>
            <numerusform>%n fuera de las fechas del calendario</numerusform>
            <numerusform>%n fuera de las fechas del calendario</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the number of events one file may bring</source>
        <translation>
            <numerusform>%n por encima del número de eventos por archivo</numerusform>
            <numerusform>%n por encima del número de eventos por archivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Skipped %n events: %1.</source>
        <translation>
            <numerusform>

Se omitió %n evento: %1.</numerusform>
            <numerusform>

Se omitieron %n eventos: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>

%n repeating events were cut short at the limit of their repeats.</source>
        <translation>
            <numerusform>

Se recortó %n evento repetido en el límite de sus repeticiones.</numerusform>
            <numerusform>

Se recortaron %n eventos repetidos en el límite de sus repeticiones.</numerusform>
        </translation>
    </message>
    <message>
        <source>

An event every year on 29 February shows only in leap years.</source>
        <translation>

Un evento anual el 29 de febrero solo aparece en los años bisiestos.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the iCalendar file...

%1</source>
        <translation>
            <numerusform>Se exportó %n evento al archivo iCalendar...

%1</numerusform>
            <numerusform>Se exportaron %n eventos al archivo iCalendar...

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Events from iCalendar File</source>
        <translation>Importar eventos de un archivo iCalendar</translation>
    </message>
    <message>
        <source>Export Events as iCalendar File</source>
        <translation>Exportar eventos como archivo iCalendar</translation>
    </message>
    <message>
        <source>iCalendar File (*.ics)|*.ics</source>
        <translation>Archivo iCalendar (*.ics)|*.ics</translation>
    </message>
    <message>
        <source>Error when importing from iCalendar file.</source>
        <translation>Error al importar desde el archivo iCalendar.</translation>
    </message>
    <message>
        <source>Error when exporting to iCalendar file.</source>
        <translation>Error al exportar al archivo iCalendar.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating only outside the imported years (from one year ago to five years ahead)</source>
        <translation>
            <numerusform>%n que se repite solo fuera de los años importados (de hace un año a cinco años vista)</numerusform>
            <numerusform>%n que se repiten solo fuera de los años importados (de hace un año a cinco años vista)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating beyond the limit of repeats before the imported years</source>
        <translation>
            <numerusform>%n que se repite más allá del límite de repeticiones antes de los años importados</numerusform>
            <numerusform>%n que se repiten más allá del límite de repeticiones antes de los años importados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating every second or minute without end, or by too fine a rule</source>
        <translation>
            <numerusform>%n que se repite cada segundo o minuto sin fin, o con una regla demasiado fina</numerusform>
            <numerusform>%n que se repiten cada segundo o minuto sin fin, o con una regla demasiado fina</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating in a calendar other than the Gregorian</source>
        <translation>
            <numerusform>%n que se repite en un calendario distinto del gregoriano</numerusform>
            <numerusform>%n que se repiten en un calendario distinto del gregoriano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

%n texts were cut to %1 characters.</source>
        <translation>
            <numerusform>

Se recortó %n texto a %1 caracteres.</numerusform>
            <numerusform>

Se recortaron %n textos a %1 caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: an iCalendar file may hold up to %1 MB.</source>
        <translation>El archivo es demasiado grande para importarlo: un archivo iCalendar puede tener hasta %1 MB.</translation>
    </message>
    <message>
        <source>The file is not a valid iCalendar file.</source>
        <translation>El archivo no es un archivo iCalendar válido.</translation>
    </message>
</context>
<context>
    <name>MonthMenu</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Edit the day</source>
        <translation>Editar el día</translation>
    </message>
</context>
<context>
    <name>SetPositions</name>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>Abajo al centro</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Center Screen</source>
        <translation>Centro de la pantalla</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>Arriba al centro</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>Centro a la derecha</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>Centro a la izquierda</translation>
    </message>
</context>
<context>
    <name>SettingsModule</name>
    <message>
        <source>The settings cannot be opened: %1, a part of Tavrin, is missing or damaged. Installing Tavrin again mends it.</source>
        <translation>No se pueden abrir los ajustes: %1, una parte de Tavrin, falta o está dañado. Volver a instalar Tavrin lo soluciona.</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::CalendarLabel</name>
    <message>
        <source>No event</source>
        <translation>Sin evento</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Edit_Frm</name>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>Asegúrese de no haber usado comillas (&quot;) en su entrada.</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save changes for the %1?</source>
        <translation>¿Guardar los cambios del %1?</translation>
    </message>
    <message>
        <source>Event text</source>
        <translation>Texto del evento</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Main_Frm</name>
    <message>
        <source>The program is already running!</source>
        <translation>¡El programa ya se está ejecutando!</translation>
    </message>
    <message>
        <source>You can&apos;t change the box style because Use Theme Style is selected. Do you want to turn off Use Theme Style?</source>
        <translation>No puede cambiar el estilo de las casillas porque «Usar el estilo del tema» está seleccionado. ¿Desea desactivar «Usar el estilo del tema»?</translation>
    </message>
    <message>
        <source>Manual Positioning is not selected. This means that next time the program is started or the month is changed the program will revert back to the set position. Do you want to change the positioning mode to manual positioning?</source>
        <translation>La posición manual no está seleccionada. La próxima vez que se inicie el programa o cambie el mes, volverá a la posición fijada. ¿Desea cambiar al posicionamiento manual?</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <comment>the name a day box is read by</comment>
        <translation>dddd, d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::AboutTab</name>
    <message>
        <source>Designed for %1.</source>
        <translation>Diseñado para %1.</translation>
    </message>
    <message>
        <source>Please visit the</source>
        <translation>Visite el</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>SITIO WEB</translation>
    </message>
    <message>
        <source>for updates,</source>
        <translation>para novedades,</translation>
    </message>
    <message>
        <source>wallpaper packs, suggestions or questions.</source>
        <translation>paquetes de fondos, sugerencias o preguntas.</translation>
    </message>
    <message>
        <source>README</source>
        <translation>LÉAME</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUAL</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ColoursTab</name>
    <message>
        <source>Today Colour</source>
        <translation>Color de hoy</translation>
    </message>
    <message>
        <source>Nomal Day Colour</source>
        <translation>Color de día normal</translation>
    </message>
    <message>
        <source>Numbering Colour</source>
        <translation>Color de los números</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Calendar Boxes</source>
        <translation>Casillas del calendario</translation>
    </message>
    <message>
        <source>Top Menu</source>
        <translation>Barra superior</translation>
    </message>
    <message>
        <source>Use System Colours</source>
        <translation>Colores del sistema</translation>
    </message>
    <message>
        <source>Use Others...</source>
        <translation>Usar otros...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>Esto es un...</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>Esto es un ejemplo.</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Color elegido</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::EventsTab</name>
    <message>
        <source>General Statstics</source>
        <translation>Estadísticas generales</translation>
    </message>
    <message>
        <source>Events Overview</source>
        <translation>Resumen de eventos</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Events this Year</source>
        <translation>Eventos este año</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Ascending Date</source>
        <translation>Fecha ascendente</translation>
    </message>
    <message>
        <source>Descending Date</source>
        <translation>Fecha descendente</translation>
    </message>
    <message>
        <source>Date Added</source>
        <translation>Fecha de alta</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Do you really want to remove the event..

</source>
        <translation>¿Seguro que desea quitar el evento?

</translation>
    </message>
    <message>
        <source>This event is no longer in the data file, so nothing was removed.</source>
        <translation>Este evento ya no está en el archivo de datos, así que no se ha quitado nada.</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::GeneralTab</name>
    <message>
        <source>Title Bar</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>13:56:21 - 11th May - 2002</source>
        <translation>13:56:21 - 11 mayo - 2002</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Iniciar al arrancar</translation>
    </message>
    <message>
        <source>Alert me when a date Comes up</source>
        <translation>Avisarme cuando llegue una fecha</translation>
    </message>
    <message>
        <source>Switch into Compact Mode when not in use</source>
        <translation>Pasar al modo compacto cuando no se use</translation>
    </message>
    <message>
        <source>Allow dragging when Manual Position is not selected</source>
        <translation>Permitir arrastrar sin posición manual</translation>
    </message>
    <message>
        <source>Show alerts as notifications</source>
        <translation>Avisos como notificaciones</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ImportExportTab</name>
    <message>
        <source>Comma Separated Values File (*.csv)|*.csv</source>
        <translation>Archivo de valores separados por comas (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>Archivo de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Configuration File (*.ini)|*.ini</source>
        <translation>Archivo de configuración (*.ini)|*.ini</translation>
    </message>
    <message>
        <source>Data File (calendar.dat)|*.dat</source>
        <translation>Archivo de datos (calendar.dat)|*.dat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>from CSV File</source>
        <translation>desde CSV</translation>
    </message>
    <message>
        <source>from iCalendar</source>
        <translation>desde iCal</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>to Text File</source>
        <translation>a texto</translation>
    </message>
    <message>
        <source>to CSV File</source>
        <translation>a CSV</translation>
    </message>
    <message>
        <source>to iCalendar</source>
        <translation>a iCal</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist!</source>
        <translation>¡El archivo no existe!</translation>
    </message>
    <message>
        <source>You can&apos;t import the data file your currently using!</source>
        <translation>¡No puede importar el archivo de datos que está usando!</translation>
    </message>
    <message>
        <source>Export Events as CSV File</source>
        <translation>Exportar eventos como archivo CSV</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file.</source>
        <translation>Error al exportar al archivo CSV.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...</source>
        <translation>
            <numerusform>Se exportó %n evento al archivo CSV...</numerusform>
            <numerusform>Se exportaron %n eventos al archivo CSV...</numerusform>
        </translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>Error al importar desde el archivo CSV.</translation>
    </message>
    <message>
        <source>Import Events from CSV File</source>
        <translation>Importar eventos de un archivo CSV</translation>
    </message>
    <message>
        <source>Export Events to Text File</source>
        <translation>Exportar eventos a un archivo de texto</translation>
    </message>
    <message>
        <source>Error when exporting to text file.</source>
        <translation>Error al exportar al archivo de texto.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...</source>
        <translation>
            <numerusform>Se exportó %n evento al archivo de texto...</numerusform>
            <numerusform>Se exportaron %n eventos al archivo de texto...</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>Exportar archivo de configuración</translation>
    </message>
    <message>
        <source>Error when exporting configuration to file.</source>
        <translation>Error al exportar la configuración al archivo.</translation>
    </message>
    <message>
        <source>Successfully exported current configuration to file...</source>
        <translation>Configuración actual exportada correctamente a...</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>Importar archivo de configuración</translation>
    </message>
    <message>
        <source>Error when importing configuration from file.</source>
        <translation>Error al importar la configuración del archivo.</translation>
    </message>
    <message>
        <source>Loaded configuration file successfully.</source>
        <translation>Archivo de configuración cargado correctamente.</translation>
    </message>
    <message>
        <source>Export Data File</source>
        <translation>Exportar archivo de datos</translation>
    </message>
    <message>
        <source>Successfully exported data file to...</source>
        <translation>Archivo de datos exportado correctamente a...</translation>
    </message>
    <message>
        <source>Can&apos;t find data file! This could be because you havn&apos;t created any events yet?</source>
        <translation>¡No se encuentra el archivo de datos! ¿Quizá aún no ha creado ningún evento?</translation>
    </message>
    <message>
        <source>Error when exporting data file.</source>
        <translation>Error al exportar el archivo de datos.</translation>
    </message>
    <message>
        <source>Import Data File</source>
        <translation>Importar archivo de datos</translation>
    </message>
    <message>
        <source>Error when importing data file.</source>
        <translation>Error al importar el archivo de datos.</translation>
    </message>
    <message>
        <source>You already have a working data file. Importing another one will completely overwrite the old one and you will lose all data. Are you absolutely sure you want to do this?</source>
        <translation>Ya tiene un archivo de datos. Importar otro sobrescribirá por completo el anterior y perderá todos los datos. ¿Está completamente seguro?</translation>
    </message>
    <message>
        <source>Replace current file &apos;calendar.dat&apos; modified on %1</source>
        <translation>Sustituir el archivo actual «calendar.dat» modificado el %1</translation>
    </message>
    <message>
        <source>with new file &apos;%1&apos; modified on %2</source>
        <translation>por el nuevo archivo «%1» modificado el %2</translation>
    </message>
    <message>
        <source>Successfully imported data file from...</source>
        <translation>Archivo de datos importado correctamente desde...</translation>
    </message>
    <message numerus="yes">
        <source>%n event texts were cut to %1 characters, the most a day holds.</source>
        <translation>
            <numerusform>Se recortó %n texto de evento a %1 caracteres, lo máximo que cabe en un día.</numerusform>
            <numerusform>Se recortaron %n textos de evento a %1 caracteres, lo máximo que cabe en un día.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportar %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::PalettePicture</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::Settings_Frm</name>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Style &amp;&amp; Position</source>
        <translation>Estilo y posición</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Import\Export</source>
        <translation>Importar\Exportar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tavrin Settings</source>
        <translation>Ajustes de Tavrin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de ajustes</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::StylePositionTab</name>
    <message>
        <source>Box Style</source>
        <translation>Estilo de casilla</translation>
    </message>
    <message>
        <source>Use Theme Style</source>
        <translation>Estilo del tema</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>Esto es un ejemplo.</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>Esto es un...</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Use Theme Postion when available</source>
        <translation>Usar la posición del tema si existe</translation>
    </message>
    <message>
        <source>Manual Position</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Square boxes</source>
        <translation>Casillas cuadradas</translation>
    </message>
    <message>
        <source>Thin boxes</source>
        <translation>Casillas finas</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posición vertical</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posición horizontal</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::TooltipsTab</name>
    <message>
        <source>This is an example.</source>
        <translation>Esto es un ejemplo.</translation>
    </message>
    <message>
        <source>Neither of the two Tooltip styles will be used.</source>
        <translation>No se usará ninguno de los dos estilos de sugerencia.</translation>
    </message>
    <message>
        <source>Hover Over...</source>
        <translation>Pasar por encima...</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it might get cut off.</source>
        <translation>Las sugerencias estándar aparecen cuando el ratón se detiene un momento sobre la casilla. Solo tienen una línea, así que un evento largo puede cortarse.</translation>
    </message>
    <message>
        <source>Hold Left Mouse Button</source>
        <translation>Mantener el botón izquierdo</translation>
    </message>
    <message>
        <source>These balloon Tooltips don&apos;t pop up when you hover over them like the standard tooltips do. For these to appear you have to hold down the left mouse button for about half a second over the the box.</source>
        <translation>Los globos no aparecen al pasar por encima como las sugerencias estándar. Para verlos, mantenga pulsado el botón izquierdo del ratón medio segundo sobre la casilla.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Don&apos;t use Tooltips</source>
        <translation>Sin sugerencias</translation>
    </message>
    <message>
        <source>Use &apos;Standard&apos; Tooltips</source>
        <translation>Sugerencias estándar</translation>
    </message>
    <message>
        <source>Use &apos;Balloon&apos; Tooltips</source>
        <translation>Globos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it may get cut off.</source>
        <translation>Las sugerencias estándar aparecen cuando el ratón se detiene un momento sobre la casilla. Solo tienen una línea, así que un evento largo puede cortarse.</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::WallpaperTab</name>
    <message>
        <source>Thin Box</source>
        <translation>Casilla fina</translation>
    </message>
    <message>
        <source>Square Box</source>
        <translation>Casilla cuadrada</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Wallpaper Themes</source>
        <translation>Temas de fondo</translation>
    </message>
    <message>
        <source>Use Tavrin Wallpaper themes....</source>
        <translation>Usar temas de fondo de Tavrin....</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Box Style:</source>
        <translation>Estilo de casilla:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Presentación:</translation>
    </message>
    <message>
        <source>Use Other Display Mode....</source>
        <translation>Otro modo de presentación....</translation>
    </message>
    <message>
        <source>Error Loading Theme.</source>
        <translation>Error al cargar el tema.</translation>
    </message>
    <message>
        <source>Position: </source>
        <translation>Posición: </translation>
    </message>
    <message>
        <source>Box Style: </source>
        <translation>Estilo de casilla: </translation>
    </message>
    <message>
        <source>Display: </source>
        <translation>Presentación: </translation>
    </message>
    <message>
        <source>No Themes Available!</source>
        <translation>¡No hay temas disponibles!</translation>
    </message>
    <message>
        <source>Preview Mode - </source>
        <translation>Vista previa - </translation>
    </message>
    <message>
        <source>Theme pack</source>
        <translation>Paquete de tema</translation>
    </message>
    <message>
        <source>Theme picture</source>
        <translation>Imagen del tema</translation>
    </message>
    <message>
        <source>Month of the theme</source>
        <translation>Mes del tema</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modo de presentación</translation>
    </message>
</context>
<context>
    <name>ThemePack</name>
    <message>
        <source>Missing Theme %1. Themes will now be disabled.</source>
        <translation>Falta el tema %1. Los temas se desactivarán.</translation>
    </message>
    <message>
        <source>Error loading in Settings file...</source>
        <translation>Error al cargar el archivo de ajustes...</translation>
    </message>
    <message>
        <source>Error loading in Picture file...</source>
        <translation>Error al cargar el archivo de imagen...</translation>
    </message>
</context>
<context>
    <name>YearMenu</name>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Current Month\Year</source>
        <translation>Mes\año actual</translation>
    </message>
</context>
</TS>
