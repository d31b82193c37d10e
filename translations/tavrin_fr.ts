<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Alert</name>
    <message>
        <source>Today: </source>
        <translation>Aujourd&apos;hui : </translation>
    </message>
</context>
<context>
    <name>BoxMenu</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A month calendar that lives on the desktop.</source>
        <translation>Un calendrier mensuel posé sur le bureau.</translation>
    </message>
    <message>
        <source>Keep calendar.dat and the theme packs in &lt;dir&gt;.</source>
        <translation>Garder calendar.dat et les packs de thèmes dans &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Started at logon.</source>
        <translation>Lancé à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (chaque année)</translation>
    </message>
    <message>
        <source>today takes no arguments</source>
        <translation>today ne prend aucun argument</translation>
    </message>
    <message>
        <source>usage: tavrin remove DATE [--yearly]</source>
        <translation>usage : tavrin remove DATE [--yearly]</translation>
    </message>
    <message>
        <source>usage: tavrin import FILE</source>
        <translation>usage : tavrin import FICHIER</translation>
    </message>
    <message>
        <source>usage: tavrin export FILE</source>
        <translation>usage : tavrin export FICHIER</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try tavrin --help)</source>
        <translation>commande inconnue « %1 » (essayez tavrin --help)</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (use YYYY-MM-DD or %2)</source>
        <translation>date invalide : « %1 » (utilisez AAAA-MM-JJ ou %2)</translation>
    </message>
    <message>
        <source>usage: tavrin list [FROM [TO]]</source>
        <translation>usage : tavrin list [DÉBUT [FIN]]</translation>
    </message>
    <message>
        <source>the range ends before it starts: %1 to %2</source>
        <translation>la plage finit avant de commencer : %1 à %2</translation>
    </message>
    <message>
        <source>usage: tavrin add DATE TEXT [--yearly]</source>
        <translation>usage : tavrin add DATE TEXTE [--yearly]</translation>
    </message>
    <message>
        <source>the text is empty (tavrin remove clears a day)</source>
        <translation>le texte est vide (tavrin remove vide un jour)</translation>
    </message>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>Vérifiez que votre entrée ne contient pas de guillemets (&quot;).</translation>
    </message>
    <message>
        <source>no yearly event on %1</source>
        <translation>pas d&apos;événement annuel le %1</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: give a .ics or .csv file</source>
        <translation>impossible d&apos;importer « %1 » : donnez un fichier .ics ou .csv</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>impossible de lire « %1 »</translation>
    </message>
    <message>
        <source>cannot export to &apos;%1&apos;: give a .ics, .csv or .txt file</source>
        <translation>impossible d&apos;exporter vers « %1 » : donnez un fichier .ics, .csv ou .txt</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file. (%1)</source>
        <translation>Erreur lors de l&apos;exportation vers le fichier CSV. (%1)</translation>
    </message>
    <message>
        <source>Error when exporting to text file. (%1)</source>
        <translation>Erreur lors de l&apos;exportation vers le fichier texte. (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...

%1
</source>
        <translation>
            <numerusform>%n événement exporté vers le fichier CSV...

%1
</numerusform>
            <numerusform>%n événements exportés vers le fichier CSV...

%1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...

%1
</source>
        <translation>
            <numerusform>%n événement exporté vers le fichier texte...

%1
</numerusform>
            <numerusform>%n événements exportés vers le fichier texte...

%1
</numerusform>
        </translation>
    </message>
    <message>
        <source>today, list: print a JSON array of events.</source>
        <translation>today, list : afficher un tableau JSON des événements.</translation>
    </message>
    <message>
        <source>add, remove: the event every year.</source>
        <translation>add, remove : l&apos;événement de chaque année.</translation>
    </message>
    <message>
        <source>What to do (see above).</source>
        <translation>Que faire (voir ci-dessus).</translation>
    </message>
    <message>
        <source>no command given (try tavrin --help)</source>
        <translation>aucune commande donnée (essayez tavrin --help)</translation>
    </message>
    <message>
        <source>--home needs a folder</source>
        <translation>--home demande un dossier</translation>
    </message>
    <message>
        <source>export: CSV dates as YYYY-MM-DD.</source>
        <translation>export : dates CSV en AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a calendar holds</source>
        <translation>%1 dépasse %2 Mo, plus qu&apos;un calendrier n&apos;en contient</translation>
    </message>
    <message>
        <source>a quote that never closes; the rest of the file is skipped</source>
        <translation>un guillemet jamais fermé ; le reste du fichier est ignoré</translation>
    </message>
    <message>
        <source>not an event entry</source>
        <translation>pas une entrée d&apos;événement</translation>
    </message>
    <message>
        <source>%1 names no day</source>
        <translation>%1 ne désigne aucun jour</translation>
    </message>
    <message>
        <source>skipped %1 %2</source>
        <translation>%1 %2 ignoré</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n more entries of %1</source>
        <translation>
            <numerusform>%n autre entrée de %1 ignorée</numerusform>
            <numerusform>%n autres entrées de %1 ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>no desktop notification service answered</source>
        <translation>aucun service de notification du bureau n&apos;a répondu</translation>
    </message>
    <message>
        <source>calendar.dat is busy: another program (process %1) holds %2</source>
        <translation>calendar.dat est occupé : un autre programme (processus %1) détient %2</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 does not exist</source>
        <translation>impossible de verrouiller calendar.dat : le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 is not a folder</source>
        <translation>impossible de verrouiller calendar.dat : %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 cannot be written</source>
        <translation>impossible de verrouiller calendar.dat : le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 cannot be made</source>
        <translation>impossible de verrouiller calendar.dat : %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the text was cut to %1 characters, the most a day holds</source>
        <translation>le texte a été coupé à %1 caractères, le maximum pour un jour</translation>
    </message>
    <message>
        <source>no one-off event on %1</source>
        <translation>pas d&apos;événement ponctuel le %1</translation>
    </message>
    <message>
        <source>%1 names no day an iCalendar file holds</source>
        <translation>%1 ne désigne aucun jour qu&apos;un fichier iCalendar contient</translation>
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
        <translation>Un calendrier mensuel posé sur le bureau ; sans commande, il affiche le calendrier.

Commandes :
  today                    l&apos;événement du jour, tel que sa case l&apos;affiche
  list [DÉBUT [FIN]]       les événements d&apos;une plage, par défaut ce mois-ci
  add DATE TEXTE           fixe l&apos;événement ponctuel du jour (cette date seulement)
  add DATE TEXTE --yearly  fixe l&apos;événement annuel du jour (chaque année)
  remove DATE              supprime l&apos;événement ponctuel du jour
  remove DATE --yearly     supprime l&apos;événement annuel du jour
  import FICHIER           fusionne les événements d&apos;un fichier .ics ou .csv
  export FICHIER           écrit tous les événements dans un fichier .ics, .csv ou .txt

Un jour peut avoir un événement ponctuel et un annuel ; add et remove ne touchent
que le type indiqué. DATE est AAAA-MM-JJ ou la date courte de la langue. Un texte
de plus de 4000 caractères est coupé à cette longueur.

Statut : 0 fait ; 1 rien trouvé (aucun événement, ou aucune entrée de ce type à
supprimer) ; 2 mauvaise utilisation ou saisie, rien de changé ; 3 fait, mais des
entrées illisibles de calendar.dat ont été ignorées (today, list, export : chacune
est citée avec sa ligne sur la sortie d&apos;erreur).</translation>
    </message>
    <message>
        <source>today: show the event as a desktop notification too.</source>
        <translation>today : afficher aussi l&apos;événement en notification du bureau.</translation>
    </message>
    <message>
        <source> (try tavrin --help)</source>
        <translation> (essayez tavrin --help)</translation>
    </message>
    <message>
        <source>out of memory: nothing was changed</source>
        <translation>mémoire épuisée : rien n’a été modifié</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>The file&apos;s dates read day first as well as month first: they were read in the order of this computer&apos;s dates (%1).</source>
        <translation>Les dates du fichier se lisent aussi bien jour d&apos;abord que mois d&apos;abord : elles ont été lues dans l&apos;ordre des dates de cet ordinateur (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Successfully imported %n events from the CSV file...</source>
        <translation>
            <numerusform>%n événement importé du fichier CSV...</numerusform>
            <numerusform>%n événements importés du fichier CSV...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records without a start date were skipped.</source>
        <translation>
            <numerusform>%n enregistrement sans date de début a été ignoré.</numerusform>
            <numerusform>%n enregistrements sans date de début ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: a CSV file may hold up to %1 MB.</source>
        <translation>Le fichier est trop gros pour être importé : un fichier CSV peut faire jusqu’à %1 Mo.</translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>Erreur lors de l&apos;importation du fichier CSV.</translation>
    </message>
    <message>
        <source>Invalid CSV file or missing required headings.</source>
        <translation>Fichier CSV non valide ou en-têtes requis manquants.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Error loading in data file.</source>
        <translation>Erreur lors du chargement du fichier de données.</translation>
    </message>
    <message>
        <source>Error saving data file.</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier de données.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
<context>
    <name>EventsOverview</name>
    <message>
        <source> (every year)  -  </source>
        <translation> (chaque année)  -  </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Jan: </source>
        <translation>janv. : </translation>
    </message>
    <message>
        <source>Feb: </source>
        <translation>févr. : </translation>
    </message>
    <message>
        <source>Mar: </source>
        <translation>mars : </translation>
    </message>
    <message>
        <source>Apr: </source>
        <translation>avr. : </translation>
    </message>
    <message>
        <source>May: </source>
        <translation>mai : </translation>
    </message>
    <message>
        <source>Jun: </source>
        <translation>juin : </translation>
    </message>
    <message>
        <source>July: </source>
        <translation>juil. : </translation>
    </message>
    <message>
        <source>Aug: </source>
        <translation>août : </translation>
    </message>
    <message>
        <source>Sep: </source>
        <translation>sept. : </translation>
    </message>
    <message>
        <source>Oct: </source>
        <translation>oct. : </translation>
    </message>
    <message>
        <source>Nov: </source>
        <translation>nov. : </translation>
    </message>
    <message>
        <source>Dec: </source>
        <translation>déc. : </translation>
    </message>
    <message>
        <source>Total Events: </source>
        <translation>Total des événements : </translation>
    </message>
    <message>
        <source>Events This Year: </source>
        <translation>Événements cette année : </translation>
    </message>
    <message>
        <source>No. Before Today: </source>
        <translation>Avant aujourd&apos;hui : </translation>
    </message>
    <message>
        <source>No. After Today: </source>
        <translation>Après aujourd&apos;hui : </translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message numerus="yes">
        <source>Successfully imported %n events from the iCalendar file...</source>
        <translation>
            <numerusform>%n événement importé du fichier iCalendar...</numerusform>
            <numerusform>%n événements importés du fichier iCalendar...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n annulé</numerusform>
            <numerusform>%n annulés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a start date</source>
        <translation>
            <numerusform>%n sans date de début</numerusform>
            <numerusform>%n sans date de début</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a summary</source>
        <translation>
            <numerusform>%n sans résumé</numerusform>
            <numerusform>%n sans résumé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the dates the calendar holds</source>
        <translation>
            <numerusform>%n hors des dates du calendrier</numerusform>
            <numerusform>%n hors des dates du calendrier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the number of events one file may bring</source>
        <translation>
            <numerusform>%n au-delà du nombre d&apos;événements permis par fichier</numerusform>
            <numerusform>%n au-delà du nombre d&apos;événements permis par fichier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Skipped %n events: %1.</source>
        <translation>
            <numerusform>

%n événement ignoré : %1.</numerusform>
            <numerusform>

%n événements ignorés : %1.</numerusform>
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

%n événement répété a été arrêté à la limite de ses répétitions.</numerusform>
            <numerusform>

%n événements répétés ont été arrêtés à la limite de leurs répétitions.</numerusform>
        </translation>
    </message>
    <message>
        <source>

An event every year on 29 February shows only in leap years.</source>
        <translation>

Un événement annuel le 29 février n’apparaît que les années bissextiles.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the iCalendar file...

%1</source>
        <translation>
            <numerusform>%n événement exporté vers le fichier iCalendar...

%1</numerusform>
            <numerusform>%n événements exportés vers le fichier iCalendar...

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Events from iCalendar File</source>
        <translation>Importer des événements d&apos;un fichier iCalendar</translation>
    </message>
    <message>
        <source>Export Events as iCalendar File</source>
        <translation>Exporter les événements en fichier iCalendar</translation>
    </message>
    <message>
        <source>iCalendar File (*.ics)|*.ics</source>
        <translation>Fichier iCalendar (*.ics)|*.ics</translation>
    </message>
    <message>
        <source>Error when importing from iCalendar file.</source>
        <translation>Erreur lors de l&apos;importation du fichier iCalendar.</translation>
    </message>
    <message>
        <source>Error when exporting to iCalendar file.</source>
        <translation>Erreur lors de l&apos;exportation vers le fichier iCalendar.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating only outside the imported years (from one year ago to five years ahead)</source>
        <translation>
            <numerusform>%n répété seulement hors des années importées (d’il y a un an à cinq ans plus tard)</numerusform>
            <numerusform>%n répétés seulement hors des années importées (d’il y a un an à cinq ans plus tard)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating beyond the limit of repeats before the imported years</source>
        <translation>
            <numerusform>%n répété au-delà de la limite des répétitions avant les années importées</numerusform>
            <numerusform>%n répétés au-delà de la limite des répétitions avant les années importées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating every second or minute without end, or by too fine a rule</source>
        <translation>
            <numerusform>%n répété chaque seconde ou minute sans fin, ou selon une règle trop fine</numerusform>
            <numerusform>%n répétés chaque seconde ou minute sans fin, ou selon une règle trop fine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating in a calendar other than the Gregorian</source>
        <translation>
            <numerusform>%n répété dans un autre calendrier que le grégorien</numerusform>
            <numerusform>%n répétés dans un autre calendrier que le grégorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

%n texts were cut to %1 characters.</source>
        <translation>
            <numerusform>

%n texte a été coupé à %1 caractères.</numerusform>
            <numerusform>

%n textes ont été coupés à %1 caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: an iCalendar file may hold up to %1 MB.</source>
        <translation>Le fichier est trop gros pour être importé : un fichier iCalendar peut faire jusqu’à %1 Mo.</translation>
    </message>
    <message>
        <source>The file is not a valid iCalendar file.</source>
        <translation>Le fichier n&apos;est pas un fichier iCalendar valide.</translation>
    </message>
</context>
<context>
    <name>MonthMenu</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Edit the day</source>
        <translation>Modifier le jour</translation>
    </message>
</context>
<context>
    <name>SetPositions</name>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Center Screen</source>
        <translation>Centre de l&apos;écran</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>Au centre à droite</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>Au centre à gauche</translation>
    </message>
</context>
<context>
    <name>SettingsModule</name>
    <message>
        <source>The settings cannot be opened: %1, a part of Tavrin, is missing or damaged. Installing Tavrin again mends it.</source>
        <translation>Impossible d’ouvrir les paramètres : %1, une partie de Tavrin, est absent ou endommagé. Réinstaller Tavrin corrige le problème.</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::CalendarLabel</name>
    <message>
        <source>No event</source>
        <translation>Pas d&apos;événement</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Edit_Frm</name>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>Vérifiez que votre entrée ne contient pas de guillemets (&quot;).</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Save changes for the %1?</source>
        <translation>Enregistrer les modifications du %1 ?</translation>
    </message>
    <message>
        <source>Event text</source>
        <translation>Texte de l&apos;événement</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Main_Frm</name>
    <message>
        <source>The program is already running!</source>
        <translation>Le programme est déjà lancé !</translation>
    </message>
    <message>
        <source>You can&apos;t change the box style because Use Theme Style is selected. Do you want to turn off Use Theme Style?</source>
        <translation>Impossible de changer le style des cases car « Utiliser le style du thème » est coché. Voulez-vous désactiver « Utiliser le style du thème » ?</translation>
    </message>
    <message>
        <source>Manual Positioning is not selected. This means that next time the program is started or the month is changed the program will revert back to the set position. Do you want to change the positioning mode to manual positioning?</source>
        <translation>Le positionnement manuel n&apos;est pas choisi. Au prochain démarrage ou changement de mois, le programme reviendra donc à la position définie. Voulez-vous passer au positionnement manuel ?</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <comment>the name a day box is read by</comment>
        <translation>dddd d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::AboutTab</name>
    <message>
        <source>Designed for %1.</source>
        <translation>Conçu pour %1.</translation>
    </message>
    <message>
        <source>Please visit the</source>
        <translation>Visitez le</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>SITE WEB</translation>
    </message>
    <message>
        <source>for updates,</source>
        <translation>pour les mises à jour,</translation>
    </message>
    <message>
        <source>wallpaper packs, suggestions or questions.</source>
        <translation>les packs de fonds d&apos;écran, suggestions ou questions.</translation>
    </message>
    <message>
        <source>README</source>
        <translation>LISEZMOI</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUEL</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ColoursTab</name>
    <message>
        <source>Today Colour</source>
        <translation>Couleur d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Nomal Day Colour</source>
        <translation>Couleur des jours</translation>
    </message>
    <message>
        <source>Numbering Colour</source>
        <translation>Couleur des numéros</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Calendar Boxes</source>
        <translation>Cases du calendrier</translation>
    </message>
    <message>
        <source>Top Menu</source>
        <translation>Barre du haut</translation>
    </message>
    <message>
        <source>Use System Colours</source>
        <translation>Couleurs du système</translation>
    </message>
    <message>
        <source>Use Others...</source>
        <translation>Autres couleurs...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>Ceci est un...</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>Ceci est un exemple.</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Couleur choisie</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::EventsTab</name>
    <message>
        <source>General Statstics</source>
        <translation>Statistiques générales</translation>
    </message>
    <message>
        <source>Events Overview</source>
        <translation>Aperçu des événements</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Events this Year</source>
        <translation>Événements cette année</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Ordre de tri</translation>
    </message>
    <message>
        <source>Ascending Date</source>
        <translation>Date croissante</translation>
    </message>
    <message>
        <source>Descending Date</source>
        <translation>Date décroissante</translation>
    </message>
    <message>
        <source>Date Added</source>
        <translation>Date d&apos;ajout</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Do you really want to remove the event..

</source>
        <translation>Voulez-vous vraiment supprimer l&apos;événement ?

</translation>
    </message>
    <message>
        <source>This event is no longer in the data file, so nothing was removed.</source>
        <translation>Cet événement n&apos;est plus dans le fichier de données : rien n&apos;a été supprimé.</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::GeneralTab</name>
    <message>
        <source>Title Bar</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>13:56:21 - 11th May - 2002</source>
        <translation>13:56:21 - 11 mai - 2002</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hre</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Alert me when a date Comes up</source>
        <translation>M&apos;avertir quand une date arrive</translation>
    </message>
    <message>
        <source>Switch into Compact Mode when not in use</source>
        <translation>Passer en mode compact quand inutilisé</translation>
    </message>
    <message>
        <source>Allow dragging when Manual Position is not selected</source>
        <translation>Permettre le glisser sans position manuelle</translation>
    </message>
    <message>
        <source>Show alerts as notifications</source>
        <translation>Alertes en notifications</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ImportExportTab</name>
    <message>
        <source>Comma Separated Values File (*.csv)|*.csv</source>
        <translation>Fichier CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>Fichier texte (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Configuration File (*.ini)|*.ini</source>
        <translation>Fichier de configuration (*.ini)|*.ini</translation>
    </message>
    <message>
        <source>Data File (calendar.dat)|*.dat</source>
        <translation>Fichier de données (calendar.dat)|*.dat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>from CSV File</source>
        <translation>depuis CSV</translation>
    </message>
    <message>
        <source>from iCalendar</source>
        <translation>depuis iCal</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>to Text File</source>
        <translation>en texte</translation>
    </message>
    <message>
        <source>to CSV File</source>
        <translation>en CSV</translation>
    </message>
    <message>
        <source>to iCalendar</source>
        <translation>en iCal</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist!</source>
        <translation>Le fichier n&apos;existe pas !</translation>
    </message>
    <message>
        <source>You can&apos;t import the data file your currently using!</source>
        <translation>Impossible d&apos;importer le fichier de données en cours d&apos;utilisation !</translation>
    </message>
    <message>
        <source>Export Events as CSV File</source>
        <translation>Exporter les événements en fichier CSV</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file.</source>
        <translation>Erreur lors de l&apos;exportation vers le fichier CSV.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...</source>
        <translation>
            <numerusform>%n événement exporté vers le fichier CSV...</numerusform>
            <numerusform>%n événements exportés vers le fichier CSV...</numerusform>
        </translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>Erreur lors de l&apos;importation du fichier CSV.</translation>
    </message>
    <message>
        <source>Import Events from CSV File</source>
        <translation>Importer des événements d&apos;un fichier CSV</translation>
    </message>
    <message>
        <source>Export Events to Text File</source>
        <translation>Exporter les événements en fichier texte</translation>
    </message>
    <message>
        <source>Error when exporting to text file.</source>
        <translation>Erreur lors de l&apos;exportation vers le fichier texte.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...</source>
        <translation>
            <numerusform>%n événement exporté vers le fichier texte...</numerusform>
            <numerusform>%n événements exportés vers le fichier texte...</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>Exporter le fichier de configuration</translation>
    </message>
    <message>
        <source>Error when exporting configuration to file.</source>
        <translation>Erreur lors de l&apos;exportation de la configuration.</translation>
    </message>
    <message>
        <source>Successfully exported current configuration to file...</source>
        <translation>Configuration actuelle exportée vers...</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>Importer un fichier de configuration</translation>
    </message>
    <message>
        <source>Error when importing configuration from file.</source>
        <translation>Erreur lors de l&apos;importation de la configuration.</translation>
    </message>
    <message>
        <source>Loaded configuration file successfully.</source>
        <translation>Fichier de configuration chargé.</translation>
    </message>
    <message>
        <source>Export Data File</source>
        <translation>Exporter le fichier de données</translation>
    </message>
    <message>
        <source>Successfully exported data file to...</source>
        <translation>Fichier de données exporté vers...</translation>
    </message>
    <message>
        <source>Can&apos;t find data file! This could be because you havn&apos;t created any events yet?</source>
        <translation>Fichier de données introuvable ! Peut-être n&apos;avez-vous encore créé aucun événement ?</translation>
    </message>
    <message>
        <source>Error when exporting data file.</source>
        <translation>Erreur lors de l&apos;exportation du fichier de données.</translation>
    </message>
    <message>
        <source>Import Data File</source>
        <translation>Importer un fichier de données</translation>
    </message>
    <message>
        <source>Error when importing data file.</source>
        <translation>Erreur lors de l&apos;importation du fichier de données.</translation>
    </message>
    <message>
        <source>You already have a working data file. Importing another one will completely overwrite the old one and you will lose all data. Are you absolutely sure you want to do this?</source>
        <translation>Vous avez déjà un fichier de données. En importer un autre remplacera entièrement l&apos;ancien et vous perdrez toutes les données. Êtes-vous absolument sûr ?</translation>
    </message>
    <message>
        <source>Replace current file &apos;calendar.dat&apos; modified on %1</source>
        <translation>Remplacer le fichier actuel « calendar.dat » modifié le %1</translation>
    </message>
    <message>
        <source>with new file &apos;%1&apos; modified on %2</source>
        <translation>par le nouveau fichier « %1 » modifié le %2</translation>
    </message>
    <message>
        <source>Successfully imported data file from...</source>
        <translation>Fichier de données importé depuis...</translation>
    </message>
    <message numerus="yes">
        <source>%n event texts were cut to %1 characters, the most a day holds.</source>
        <translation>
            <numerusform>%n texte d&apos;événement a été coupé à %1 caractères, le maximum pour un jour.</numerusform>
            <numerusform>%n textes d&apos;événement ont été coupés à %1 caractères, le maximum pour un jour.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exporter %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::PalettePicture</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::Settings_Frm</name>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Style &amp;&amp; Position</source>
        <translation>Style &amp;&amp; position</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Info-bulles</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>Import\Export</source>
        <translation>Import\Export</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tavrin Settings</source>
        <translation>Paramètres de Tavrin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages des paramètres</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::StylePositionTab</name>
    <message>
        <source>Box Style</source>
        <translation>Style des cases</translation>
    </message>
    <message>
        <source>Use Theme Style</source>
        <translation>Style du thème</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>Ceci est un exemple.</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>Ceci est un...</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Use Theme Postion when available</source>
        <translation>Position du thème si disponible</translation>
    </message>
    <message>
        <source>Manual Position</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Définie</translation>
    </message>
    <message>
        <source>Square boxes</source>
        <translation>Cases carrées</translation>
    </message>
    <message>
        <source>Thin boxes</source>
        <translation>Cases fines</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Position verticale</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Position horizontale</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::TooltipsTab</name>
    <message>
        <source>This is an example.</source>
        <translation>Ceci est un exemple.</translation>
    </message>
    <message>
        <source>Neither of the two Tooltip styles will be used.</source>
        <translation>Aucun des deux styles d&apos;info-bulle ne sera utilisé.</translation>
    </message>
    <message>
        <source>Hover Over...</source>
        <translation>Survoler...</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it might get cut off.</source>
        <translation>Les info-bulles standard apparaissent quand la souris reste un instant sur la case. Elles n&apos;ont qu&apos;une ligne : un événement trop long peut être coupé.</translation>
    </message>
    <message>
        <source>Hold Left Mouse Button</source>
        <translation>Maintenir le bouton gauche</translation>
    </message>
    <message>
        <source>These balloon Tooltips don&apos;t pop up when you hover over them like the standard tooltips do. For these to appear you have to hold down the left mouse button for about half a second over the the box.</source>
        <translation>Les bulles n&apos;apparaissent pas au simple survol comme les info-bulles standard. Pour les voir, maintenez le bouton gauche de la souris environ une demi-seconde sur la case.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Don&apos;t use Tooltips</source>
        <translation>Pas d&apos;info-bulles</translation>
    </message>
    <message>
        <source>Use &apos;Standard&apos; Tooltips</source>
        <translation>Info-bulles standard</translation>
    </message>
    <message>
        <source>Use &apos;Balloon&apos; Tooltips</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it may get cut off.</source>
        <translation>Les info-bulles standard apparaissent quand la souris reste un instant sur la case. Elles n&apos;ont qu&apos;une ligne : un événement trop long peut être coupé.</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::WallpaperTab</name>
    <message>
        <source>Thin Box</source>
        <translation>Case fine</translation>
    </message>
    <message>
        <source>Square Box</source>
        <translation>Case carrée</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Wallpaper Themes</source>
        <translation>Thèmes de fond d&apos;écran</translation>
    </message>
    <message>
        <source>Use Tavrin Wallpaper themes....</source>
        <translation>Thèmes de fond Tavrin....</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Box Style:</source>
        <translation>Style des cases :</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Use Other Display Mode....</source>
        <translation>Autre mode d&apos;affichage....</translation>
    </message>
    <message>
        <source>Error Loading Theme.</source>
        <translation>Erreur lors du chargement du thème.</translation>
    </message>
    <message>
        <source>Position: </source>
        <translation>Position : </translation>
    </message>
    <message>
        <source>Box Style: </source>
        <translation>Style des cases : </translation>
    </message>
    <message>
        <source>Display: </source>
        <translation>Affichage : </translation>
    </message>
    <message>
        <source>No Themes Available!</source>
        <translation>Aucun thème disponible !</translation>
    </message>
    <message>
        <source>Preview Mode - </source>
        <translation>Aperçu - </translation>
    </message>
    <message>
        <source>Theme pack</source>
        <translation>Pack de thème</translation>
    </message>
    <message>
        <source>Theme picture</source>
        <translation>Image du thème</translation>
    </message>
    <message>
        <source>Month of the theme</source>
        <translation>Mois du thème</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
</context>
<context>
    <name>ThemePack</name>
    <message>
        <source>Missing Theme %1. Themes will now be disabled.</source>
        <translation>Thème %1 manquant. Les thèmes vont être désactivés.</translation>
    </message>
    <message>
        <source>Error loading in Settings file...</source>
        <translation>Erreur lors du chargement du fichier de réglages...</translation>
    </message>
    <message>
        <source>Error loading in Picture file...</source>
        <translation>Erreur lors du chargement du fichier d&apos;image...</translation>
    </message>
</context>
<context>
    <name>YearMenu</name>
    <message>
        <source>Expand</source>
        <translation>Déplier</translation>
    </message>
    <message>
        <source>Current Month\Year</source>
        <translation>Mois\année en cours</translation>
    </message>
</context>
</TS>
