<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Alert</name>
    <message>
        <source>Today: </source>
        <translation>Heute: </translation>
    </message>
</context>
<context>
    <name>BoxMenu</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A month calendar that lives on the desktop.</source>
        <translation>Ein Monatskalender auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>Keep calendar.dat and the theme packs in &lt;dir&gt;.</source>
        <translation>calendar.dat und die Themenpakete in &lt;dir&gt; aufbewahren.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>ordner</translation>
    </message>
    <message>
        <source>Started at logon.</source>
        <translation>Bei der Anmeldung gestartet.</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (jedes Jahr)</translation>
    </message>
    <message>
        <source>today takes no arguments</source>
        <translation>today nimmt keine Argumente</translation>
    </message>
    <message>
        <source>usage: tavrin remove DATE [--yearly]</source>
        <translation>Aufruf: tavrin remove DATUM [--yearly]</translation>
    </message>
    <message>
        <source>usage: tavrin import FILE</source>
        <translation>Aufruf: tavrin import DATEI</translation>
    </message>
    <message>
        <source>usage: tavrin export FILE</source>
        <translation>Aufruf: tavrin export DATEI</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try tavrin --help)</source>
        <translation>unbekannter Befehl „%1“ (siehe tavrin --help)</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (use YYYY-MM-DD or %2)</source>
        <translation>kein Datum: „%1“ (JJJJ-MM-TT oder %2 verwenden)</translation>
    </message>
    <message>
        <source>usage: tavrin list [FROM [TO]]</source>
        <translation>Aufruf: tavrin list [VON [BIS]]</translation>
    </message>
    <message>
        <source>the range ends before it starts: %1 to %2</source>
        <translation>der Bereich endet vor seinem Beginn: %1 bis %2</translation>
    </message>
    <message>
        <source>usage: tavrin add DATE TEXT [--yearly]</source>
        <translation>Aufruf: tavrin add DATUM TEXT [--yearly]</translation>
    </message>
    <message>
        <source>the text is empty (tavrin remove clears a day)</source>
        <translation>der Text ist leer (tavrin remove leert einen Tag)</translation>
    </message>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>Achten Sie darauf, dass Ihr Eintrag keine Anführungszeichen (&quot;) enthält.</translation>
    </message>
    <message>
        <source>no yearly event on %1</source>
        <translation>kein jährlicher Termin am %1</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: give a .ics or .csv file</source>
        <translation>„%1“ kann nicht importiert werden: eine .ics- oder .csv-Datei angeben</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>„%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot export to &apos;%1&apos;: give a .ics, .csv or .txt file</source>
        <translation>Export nach „%1“ nicht möglich: eine .ics-, .csv- oder .txt-Datei angeben</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file. (%1)</source>
        <translation>Fehler beim Exportieren in die CSV-Datei. (%1)</translation>
    </message>
    <message>
        <source>Error when exporting to text file. (%1)</source>
        <translation>Fehler beim Exportieren in die Textdatei. (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...

%1
</source>
        <translation>
            <numerusform>%n Termin erfolgreich in die CSV-Datei exportiert...

%1
</numerusform>
            <numerusform>%n Termine erfolgreich in die CSV-Datei exportiert...

%1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...

%1
</source>
        <translation>
            <numerusform>%n Termin erfolgreich in die Textdatei exportiert...

%1
</numerusform>
            <numerusform>%n Termine erfolgreich in die Textdatei exportiert...

%1
</numerusform>
        </translation>
    </message>
    <message>
        <source>today, list: print a JSON array of events.</source>
        <translation>today, list: ein JSON-Array der Termine ausgeben.</translation>
    </message>
    <message>
        <source>add, remove: the event every year.</source>
        <translation>add, remove: der Termin jedes Jahr.</translation>
    </message>
    <message>
        <source>What to do (see above).</source>
        <translation>Was zu tun ist (siehe oben).</translation>
    </message>
    <message>
        <source>no command given (try tavrin --help)</source>
        <translation>kein Befehl angegeben (siehe tavrin --help)</translation>
    </message>
    <message>
        <source>--home needs a folder</source>
        <translation>--home braucht einen Ordner</translation>
    </message>
    <message>
        <source>export: CSV dates as YYYY-MM-DD.</source>
        <translation>export: CSV-Daten als JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a calendar holds</source>
        <translation>%1 ist größer als %2 MB, mehr als ein Kalender fasst</translation>
    </message>
    <message>
        <source>a quote that never closes; the rest of the file is skipped</source>
        <translation>ein Anführungszeichen, das nie schließt; der Rest der Datei wird übersprungen</translation>
    </message>
    <message>
        <source>not an event entry</source>
        <translation>kein Termineintrag</translation>
    </message>
    <message>
        <source>%1 names no day</source>
        <translation>%1 bezeichnet keinen Tag</translation>
    </message>
    <message>
        <source>skipped %1 %2</source>
        <translation>%1 %2 übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n more entries of %1</source>
        <translation>
            <numerusform>%n weiteren Eintrag von %1 übersprungen</numerusform>
            <numerusform>%n weitere Einträge von %1 übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>no desktop notification service answered</source>
        <translation>kein Benachrichtigungsdienst des Desktops hat geantwortet</translation>
    </message>
    <message>
        <source>calendar.dat is busy: another program (process %1) holds %2</source>
        <translation>calendar.dat ist belegt: ein anderes Programm (Prozess %1) hält %2</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 does not exist</source>
        <translation>calendar.dat kann nicht gesperrt werden: der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 is not a folder</source>
        <translation>calendar.dat kann nicht gesperrt werden: %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 cannot be written</source>
        <translation>calendar.dat kann nicht gesperrt werden: in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 cannot be made</source>
        <translation>calendar.dat kann nicht gesperrt werden: %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the text was cut to %1 characters, the most a day holds</source>
        <translation>der Text wurde auf %1 Zeichen gekürzt, das Höchste, was ein Tag fasst</translation>
    </message>
    <message>
        <source>no one-off event on %1</source>
        <translation>kein einmaliger Termin am %1</translation>
    </message>
    <message>
        <source>%1 names no day an iCalendar file holds</source>
        <translation>%1 bezeichnet keinen Tag, den eine iCalendar-Datei fasst</translation>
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
        <translation>Ein Monatskalender auf dem Schreibtisch; ohne Befehl zeigt er den Kalender.

Befehle:
  today                    der heutige Termin, wie sein Tageskasten ihn zeigt
  list [VON [BIS]]         die Termine eines Bereichs, vorgegeben dieser Monat
  add DATUM TEXT           setzt den einmaligen Termin des Tages (nur für dieses Datum)
  add DATUM TEXT --yearly  setzt den jährlichen Termin des Tages (jedes Jahr)
  remove DATUM             entfernt den einmaligen Termin des Tages
  remove DATUM --yearly    entfernt den jährlichen Termin des Tages
  import DATEI             übernimmt die Termine einer .ics- oder .csv-Datei
  export DATEI             schreibt alle Termine in eine .ics-, .csv- oder .txt-Datei

Ein Tag kann einen einmaligen und einen jährlichen Termin haben; add und remove
betreffen nur die genannte Art. DATUM ist JJJJ-MM-TT oder das kurze Datum des
Gebietsschemas. Ein Text über 4000 Zeichen wird auf diese Länge gekürzt.

Status: 0 erledigt; 1 nichts gefunden (kein Termin oder kein solcher Eintrag zum
Entfernen); 2 falscher Aufruf oder falsche Eingabe, nichts geändert; 3 erledigt,
aber unlesbare Einträge von calendar.dat wurden übersprungen (today, list, export:
jeder wird mit seiner Zeile auf der Standardfehlerausgabe genannt).</translation>
    </message>
    <message>
        <source>today: show the event as a desktop notification too.</source>
        <translation>today: den Termin auch als Desktop-Benachrichtigung zeigen.</translation>
    </message>
    <message>
        <source> (try tavrin --help)</source>
        <translation> (siehe tavrin --help)</translation>
    </message>
    <message>
        <source>out of memory: nothing was changed</source>
        <translation>kein Speicher mehr: nichts wurde geändert</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>The file&apos;s dates read day first as well as month first: they were read in the order of this computer&apos;s dates (%1).</source>
        <translation>Die Daten der Datei lassen sich mit dem Tag wie mit dem Monat zuerst lesen: sie wurden in der Reihenfolge der Daten dieses Computers gelesen (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Successfully imported %n events from the CSV file...</source>
        <translation>
            <numerusform>%n Termin erfolgreich aus der CSV-Datei importiert...</numerusform>
            <numerusform>%n Termine erfolgreich aus der CSV-Datei importiert...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records without a start date were skipped.</source>
        <translation>
            <numerusform>%n Datensatz ohne Anfangsdatum wurde übersprungen.</numerusform>
            <numerusform>%n Datensätze ohne Anfangsdatum wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: a CSV file may hold up to %1 MB.</source>
        <translation>Die Datei ist zu groß zum Importieren: eine CSV-Datei darf bis zu %1 MB haben.</translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>Fehler beim Importieren aus der CSV-Datei.</translation>
    </message>
    <message>
        <source>Invalid CSV file or missing required headings.</source>
        <translation>Ungültige CSV-Datei oder fehlende Pflichtüberschriften.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Error loading in data file.</source>
        <translation>Fehler beim Laden der Datendatei.</translation>
    </message>
    <message>
        <source>Error saving data file.</source>
        <translation>Fehler beim Speichern der Datendatei.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>EventsOverview</name>
    <message>
        <source> (every year)  -  </source>
        <translation> (jedes Jahr)  -  </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Jan: </source>
        <translation>Jan: </translation>
    </message>
    <message>
        <source>Feb: </source>
        <translation>Feb: </translation>
    </message>
    <message>
        <source>Mar: </source>
        <translation>Mär: </translation>
    </message>
    <message>
        <source>Apr: </source>
        <translation>Apr: </translation>
    </message>
    <message>
        <source>May: </source>
        <translation>Mai: </translation>
    </message>
    <message>
        <source>Jun: </source>
        <translation>Jun: </translation>
    </message>
    <message>
        <source>July: </source>
        <translation>Juli: </translation>
    </message>
    <message>
        <source>Aug: </source>
        <translation>Aug: </translation>
    </message>
    <message>
        <source>Sep: </source>
        <translation>Sep: </translation>
    </message>
    <message>
        <source>Oct: </source>
        <translation>Okt: </translation>
    </message>
    <message>
        <source>Nov: </source>
        <translation>Nov: </translation>
    </message>
    <message>
        <source>Dec: </source>
        <translation>Dez: </translation>
    </message>
    <message>
        <source>Total Events: </source>
        <translation>Termine gesamt: </translation>
    </message>
    <message>
        <source>Events This Year: </source>
        <translation>Termine dieses Jahr: </translation>
    </message>
    <message>
        <source>No. Before Today: </source>
        <translation>Vor heute: </translation>
    </message>
    <message>
        <source>No. After Today: </source>
        <translation>Nach heute: </translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message numerus="yes">
        <source>Successfully imported %n events from the iCalendar file...</source>
        <translation>
            <numerusform>%n Termin erfolgreich aus der iCalendar-Datei importiert...</numerusform>
            <numerusform>%n Termine erfolgreich aus der iCalendar-Datei importiert...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n abgesagt</numerusform>
            <numerusform>%n abgesagt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a start date</source>
        <translation>
            <numerusform>%n ohne Anfangsdatum</numerusform>
            <numerusform>%n ohne Anfangsdatum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a summary</source>
        <translation>
            <numerusform>%n ohne Zusammenfassung</numerusform>
            <numerusform>%n ohne Zusammenfassung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the dates the calendar holds</source>
        <translation>
            <numerusform>%n außerhalb der Daten des Kalenders</numerusform>
            <numerusform>%n außerhalb der Daten des Kalenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the number of events one file may bring</source>
        <translation>
            <numerusform>%n über der Höchstzahl an Terminen je Datei</numerusform>
            <numerusform>%n über der Höchstzahl an Terminen je Datei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Skipped %n events: %1.</source>
        <translation>
            <numerusform>

%n Termin übersprungen: %1.</numerusform>
            <numerusform>

%n Termine übersprungen: %1.</numerusform>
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

%n wiederkehrender Termin wurde an der Grenze seiner Wiederholungen abgeschnitten.</numerusform>
            <numerusform>

%n wiederkehrende Termine wurden an der Grenze ihrer Wiederholungen abgeschnitten.</numerusform>
        </translation>
    </message>
    <message>
        <source>

An event every year on 29 February shows only in leap years.</source>
        <translation>

Ein jährlicher Termin am 29. Februar erscheint nur in Schaltjahren.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the iCalendar file...

%1</source>
        <translation>
            <numerusform>%n Termin erfolgreich in die iCalendar-Datei exportiert...

%1</numerusform>
            <numerusform>%n Termine erfolgreich in die iCalendar-Datei exportiert...

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Events from iCalendar File</source>
        <translation>Termine aus iCalendar-Datei importieren</translation>
    </message>
    <message>
        <source>Export Events as iCalendar File</source>
        <translation>Termine als iCalendar-Datei exportieren</translation>
    </message>
    <message>
        <source>iCalendar File (*.ics)|*.ics</source>
        <translation>iCalendar-Datei (*.ics)|*.ics</translation>
    </message>
    <message>
        <source>Error when importing from iCalendar file.</source>
        <translation>Fehler beim Importieren aus der iCalendar-Datei.</translation>
    </message>
    <message>
        <source>Error when exporting to iCalendar file.</source>
        <translation>Fehler beim Exportieren in die iCalendar-Datei.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating only outside the imported years (from one year ago to five years ahead)</source>
        <translation>
            <numerusform>%n nur außerhalb der importierten Jahre wiederkehrend (von vor einem Jahr bis fünf Jahre voraus)</numerusform>
            <numerusform>%n nur außerhalb der importierten Jahre wiederkehrend (von vor einem Jahr bis fünf Jahre voraus)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating beyond the limit of repeats before the imported years</source>
        <translation>
            <numerusform>%n über die Grenze der Wiederholungen vor den importierten Jahren hinaus wiederkehrend</numerusform>
            <numerusform>%n über die Grenze der Wiederholungen vor den importierten Jahren hinaus wiederkehrend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating every second or minute without end, or by too fine a rule</source>
        <translation>
            <numerusform>%n jede Sekunde oder Minute endlos oder nach zu feiner Regel wiederkehrend</numerusform>
            <numerusform>%n jede Sekunde oder Minute endlos oder nach zu feiner Regel wiederkehrend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating in a calendar other than the Gregorian</source>
        <translation>
            <numerusform>%n in einem anderen als dem gregorianischen Kalender wiederkehrend</numerusform>
            <numerusform>%n in einem anderen als dem gregorianischen Kalender wiederkehrend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

%n texts were cut to %1 characters.</source>
        <translation>
            <numerusform>

%n Text wurde auf %1 Zeichen gekürzt.</numerusform>
            <numerusform>

%n Texte wurden auf %1 Zeichen gekürzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: an iCalendar file may hold up to %1 MB.</source>
        <translation>Die Datei ist zu groß zum Importieren: eine iCalendar-Datei darf bis zu %1 MB haben.</translation>
    </message>
    <message>
        <source>The file is not a valid iCalendar file.</source>
        <translation>Die Datei ist keine gültige iCalendar-Datei.</translation>
    </message>
</context>
<context>
    <name>MonthMenu</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Edit the day</source>
        <translation>Tag bearbeiten</translation>
    </message>
</context>
<context>
    <name>SetPositions</name>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Center Screen</source>
        <translation>Bildschirmmitte</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>Mitte links</translation>
    </message>
</context>
<context>
    <name>SettingsModule</name>
    <message>
        <source>The settings cannot be opened: %1, a part of Tavrin, is missing or damaged. Installing Tavrin again mends it.</source>
        <translation>Die Einstellungen können nicht geöffnet werden: %1, ein Teil von Tavrin, fehlt oder ist beschädigt. Eine erneute Installation von Tavrin behebt das.</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::CalendarLabel</name>
    <message>
        <source>No event</source>
        <translation>Kein Termin</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Edit_Frm</name>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>Achten Sie darauf, dass Ihr Eintrag keine Anführungszeichen (&quot;) enthält.</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Save changes for the %1?</source>
        <translation>Änderungen für %1 speichern?</translation>
    </message>
    <message>
        <source>Event text</source>
        <translation>Termintext</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Main_Frm</name>
    <message>
        <source>The program is already running!</source>
        <translation>Das Programm läuft bereits!</translation>
    </message>
    <message>
        <source>You can&apos;t change the box style because Use Theme Style is selected. Do you want to turn off Use Theme Style?</source>
        <translation>Der Kastenstil kann nicht geändert werden, weil „Themenstil verwenden“ gewählt ist. Möchten Sie „Themenstil verwenden“ ausschalten?</translation>
    </message>
    <message>
        <source>Manual Positioning is not selected. This means that next time the program is started or the month is changed the program will revert back to the set position. Do you want to change the positioning mode to manual positioning?</source>
        <translation>Die manuelle Position ist nicht gewählt. Beim nächsten Start oder Monatswechsel kehrt das Programm deshalb zur festen Position zurück. Möchten Sie auf manuelle Positionierung umstellen?</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <comment>the name a day box is read by</comment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::AboutTab</name>
    <message>
        <source>Designed for %1.</source>
        <translation>Entworfen für %1.</translation>
    </message>
    <message>
        <source>Please visit the</source>
        <translation>Besuchen Sie die</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>WEBSITE</translation>
    </message>
    <message>
        <source>for updates,</source>
        <translation>für Updates,</translation>
    </message>
    <message>
        <source>wallpaper packs, suggestions or questions.</source>
        <translation>Hintergrundpakete, Vorschläge oder Fragen.</translation>
    </message>
    <message>
        <source>README</source>
        <translation>LIESMICH</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>HANDBUCH</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ColoursTab</name>
    <message>
        <source>Today Colour</source>
        <translation>Farbe für heute</translation>
    </message>
    <message>
        <source>Nomal Day Colour</source>
        <translation>Farbe normaler Tage</translation>
    </message>
    <message>
        <source>Numbering Colour</source>
        <translation>Farbe der Zahlen</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Calendar Boxes</source>
        <translation>Kalenderkästen</translation>
    </message>
    <message>
        <source>Top Menu</source>
        <translation>Obere Leiste</translation>
    </message>
    <message>
        <source>Use System Colours</source>
        <translation>Systemfarben verwenden</translation>
    </message>
    <message>
        <source>Use Others...</source>
        <translation>Andere verwenden...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>Dies ist ein...</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>Dies ist ein Beispiel.</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Gewählte Farbe</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::EventsTab</name>
    <message>
        <source>General Statstics</source>
        <translation>Allgemeine Statistik</translation>
    </message>
    <message>
        <source>Events Overview</source>
        <translation>Terminübersicht</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Events this Year</source>
        <translation>Termine dieses Jahr</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Ascending Date</source>
        <translation>Datum aufsteigend</translation>
    </message>
    <message>
        <source>Descending Date</source>
        <translation>Datum absteigend</translation>
    </message>
    <message>
        <source>Date Added</source>
        <translation>Hinzugefügt am</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Do you really want to remove the event..

</source>
        <translation>Möchten Sie den Termin wirklich entfernen?

</translation>
    </message>
    <message>
        <source>This event is no longer in the data file, so nothing was removed.</source>
        <translation>Dieser Termin steht nicht mehr in der Datendatei, daher wurde nichts entfernt.</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::GeneralTab</name>
    <message>
        <source>Title Bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>13:56:21 - 11th May - 2002</source>
        <translation>13:56:21 - 11. Mai - 2002</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Beim Start ausführen</translation>
    </message>
    <message>
        <source>Alert me when a date Comes up</source>
        <translation>Bei fälligem Termin benachrichtigen</translation>
    </message>
    <message>
        <source>Switch into Compact Mode when not in use</source>
        <translation>Unbenutzt in den Kompaktmodus wechseln</translation>
    </message>
    <message>
        <source>Allow dragging when Manual Position is not selected</source>
        <translation>Ziehen auch ohne manuelle Position erlauben</translation>
    </message>
    <message>
        <source>Show alerts as notifications</source>
        <translation>Hinweise als Meldungen</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ImportExportTab</name>
    <message>
        <source>Comma Separated Values File (*.csv)|*.csv</source>
        <translation>CSV-Datei (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>Textdatei (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Configuration File (*.ini)|*.ini</source>
        <translation>Konfigurationsdatei (*.ini)|*.ini</translation>
    </message>
    <message>
        <source>Data File (calendar.dat)|*.dat</source>
        <translation>Datendatei (calendar.dat)|*.dat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>from CSV File</source>
        <translation>aus CSV</translation>
    </message>
    <message>
        <source>from iCalendar</source>
        <translation>aus iCalendar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>to Text File</source>
        <translation>als Text</translation>
    </message>
    <message>
        <source>to CSV File</source>
        <translation>als CSV</translation>
    </message>
    <message>
        <source>to iCalendar</source>
        <translation>als iCalendar</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist!</source>
        <translation>Die Datei existiert nicht!</translation>
    </message>
    <message>
        <source>You can&apos;t import the data file your currently using!</source>
        <translation>Die gerade benutzte Datendatei kann nicht importiert werden!</translation>
    </message>
    <message>
        <source>Export Events as CSV File</source>
        <translation>Termine als CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file.</source>
        <translation>Fehler beim Exportieren in die CSV-Datei.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...</source>
        <translation>
            <numerusform>%n Termin erfolgreich in die CSV-Datei exportiert...</numerusform>
            <numerusform>%n Termine erfolgreich in die CSV-Datei exportiert...</numerusform>
        </translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>Fehler beim Importieren aus der CSV-Datei.</translation>
    </message>
    <message>
        <source>Import Events from CSV File</source>
        <translation>Termine aus CSV-Datei importieren</translation>
    </message>
    <message>
        <source>Export Events to Text File</source>
        <translation>Termine in Textdatei exportieren</translation>
    </message>
    <message>
        <source>Error when exporting to text file.</source>
        <translation>Fehler beim Exportieren in die Textdatei.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...</source>
        <translation>
            <numerusform>%n Termin erfolgreich in die Textdatei exportiert...</numerusform>
            <numerusform>%n Termine erfolgreich in die Textdatei exportiert...</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>Konfigurationsdatei exportieren</translation>
    </message>
    <message>
        <source>Error when exporting configuration to file.</source>
        <translation>Fehler beim Exportieren der Konfiguration.</translation>
    </message>
    <message>
        <source>Successfully exported current configuration to file...</source>
        <translation>Aktuelle Konfiguration erfolgreich exportiert nach...</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>Konfigurationsdatei importieren</translation>
    </message>
    <message>
        <source>Error when importing configuration from file.</source>
        <translation>Fehler beim Importieren der Konfiguration.</translation>
    </message>
    <message>
        <source>Loaded configuration file successfully.</source>
        <translation>Konfigurationsdatei erfolgreich geladen.</translation>
    </message>
    <message>
        <source>Export Data File</source>
        <translation>Datendatei exportieren</translation>
    </message>
    <message>
        <source>Successfully exported data file to...</source>
        <translation>Datendatei erfolgreich exportiert nach...</translation>
    </message>
    <message>
        <source>Can&apos;t find data file! This could be because you havn&apos;t created any events yet?</source>
        <translation>Datendatei nicht gefunden! Vielleicht haben Sie noch keine Termine angelegt?</translation>
    </message>
    <message>
        <source>Error when exporting data file.</source>
        <translation>Fehler beim Exportieren der Datendatei.</translation>
    </message>
    <message>
        <source>Import Data File</source>
        <translation>Datendatei importieren</translation>
    </message>
    <message>
        <source>Error when importing data file.</source>
        <translation>Fehler beim Importieren der Datendatei.</translation>
    </message>
    <message>
        <source>You already have a working data file. Importing another one will completely overwrite the old one and you will lose all data. Are you absolutely sure you want to do this?</source>
        <translation>Sie haben bereits eine Datendatei. Der Import einer anderen überschreibt die alte vollständig, alle Daten gehen verloren. Sind Sie ganz sicher?</translation>
    </message>
    <message>
        <source>Replace current file &apos;calendar.dat&apos; modified on %1</source>
        <translation>Aktuelle Datei „calendar.dat“ vom %1 ersetzen</translation>
    </message>
    <message>
        <source>with new file &apos;%1&apos; modified on %2</source>
        <translation>durch die neue Datei „%1“ vom %2</translation>
    </message>
    <message>
        <source>Successfully imported data file from...</source>
        <translation>Datendatei erfolgreich importiert aus...</translation>
    </message>
    <message numerus="yes">
        <source>%n event texts were cut to %1 characters, the most a day holds.</source>
        <translation>
            <numerusform>%n Termintext wurde auf %1 Zeichen gekürzt, das Höchste, was ein Tag fasst.</numerusform>
            <numerusform>%n Termintexte wurden auf %1 Zeichen gekürzt, das Höchste, was ein Tag fasst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::PalettePicture</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::Settings_Frm</name>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Style &amp;&amp; Position</source>
        <translation>Stil &amp;&amp; Position</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Import\Export</source>
        <translation>Import\Export</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tavrin Settings</source>
        <translation>Tavrin-Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::StylePositionTab</name>
    <message>
        <source>Box Style</source>
        <translation>Kastenstil</translation>
    </message>
    <message>
        <source>Use Theme Style</source>
        <translation>Themenstil</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>Dies ist ein Beispiel.</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>Dies ist ein...</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Use Theme Postion when available</source>
        <translation>Themenposition, falls vorhanden</translation>
    </message>
    <message>
        <source>Manual Position</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Square boxes</source>
        <translation>Quadratische Kästen</translation>
    </message>
    <message>
        <source>Thin boxes</source>
        <translation>Schmale Kästen</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Senkrechte Position</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Waagrechte Position</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::TooltipsTab</name>
    <message>
        <source>This is an example.</source>
        <translation>Dies ist ein Beispiel.</translation>
    </message>
    <message>
        <source>Neither of the two Tooltip styles will be used.</source>
        <translation>Keine der beiden Tooltip-Arten wird verwendet.</translation>
    </message>
    <message>
        <source>Hover Over...</source>
        <translation>Darüber zeigen...</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it might get cut off.</source>
        <translation>Die normalen Tooltips erscheinen, wenn die Maus kurz über dem Kasten ruht. Sie sind aber nur eine Zeile hoch, ein langer Termin kann daher abgeschnitten werden.</translation>
    </message>
    <message>
        <source>Hold Left Mouse Button</source>
        <translation>Linke Maustaste halten</translation>
    </message>
    <message>
        <source>These balloon Tooltips don&apos;t pop up when you hover over them like the standard tooltips do. For these to appear you have to hold down the left mouse button for about half a second over the the box.</source>
        <translation>Die Sprechblasen erscheinen nicht schon beim Darüberzeigen wie die normalen Tooltips. Dazu halten Sie die linke Maustaste etwa eine halbe Sekunde über dem Kasten gedrückt.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Don&apos;t use Tooltips</source>
        <translation>Keine Tooltips</translation>
    </message>
    <message>
        <source>Use &apos;Standard&apos; Tooltips</source>
        <translation>Normale Tooltips</translation>
    </message>
    <message>
        <source>Use &apos;Balloon&apos; Tooltips</source>
        <translation>Sprechblasen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it may get cut off.</source>
        <translation>Die normalen Tooltips erscheinen, wenn die Maus kurz über dem Kasten ruht. Sie sind aber nur eine Zeile hoch, ein langer Termin kann daher abgeschnitten werden.</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::WallpaperTab</name>
    <message>
        <source>Thin Box</source>
        <translation>Schmaler Kasten</translation>
    </message>
    <message>
        <source>Square Box</source>
        <translation>Quadratischer Kasten</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Wallpaper Themes</source>
        <translation>Hintergrundthemen</translation>
    </message>
    <message>
        <source>Use Tavrin Wallpaper themes....</source>
        <translation>Tavrin-Hintergrundthemen verwenden....</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Box Style:</source>
        <translation>Kastenstil:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>Use Other Display Mode....</source>
        <translation>Andere Anzeigeart....</translation>
    </message>
    <message>
        <source>Error Loading Theme.</source>
        <translation>Fehler beim Laden des Themas.</translation>
    </message>
    <message>
        <source>Position: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Box Style: </source>
        <translation>Kastenstil: </translation>
    </message>
    <message>
        <source>Display: </source>
        <translation>Anzeige: </translation>
    </message>
    <message>
        <source>No Themes Available!</source>
        <translation>Keine Themen vorhanden!</translation>
    </message>
    <message>
        <source>Preview Mode - </source>
        <translation>Vorschau - </translation>
    </message>
    <message>
        <source>Theme pack</source>
        <translation>Themenpaket</translation>
    </message>
    <message>
        <source>Theme picture</source>
        <translation>Themenbild</translation>
    </message>
    <message>
        <source>Month of the theme</source>
        <translation>Monat des Themas</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Anzeigeart</translation>
    </message>
</context>
<context>
    <name>ThemePack</name>
    <message>
        <source>Missing Theme %1. Themes will now be disabled.</source>
        <translation>Thema %1 fehlt. Themen werden jetzt ausgeschaltet.</translation>
    </message>
    <message>
        <source>Error loading in Settings file...</source>
        <translation>Fehler beim Laden der Einstellungsdatei...</translation>
    </message>
    <message>
        <source>Error loading in Picture file...</source>
        <translation>Fehler beim Laden der Bilddatei...</translation>
    </message>
</context>
<context>
    <name>YearMenu</name>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Current Month\Year</source>
        <translation>Aktueller Monat\Jahr</translation>
    </message>
</context>
</TS>
