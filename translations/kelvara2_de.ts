<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalendarImport</name>
    <message numerus="yes">
        <source>This calendar has a line longer than %n kilobytes, which no calendar of events needs.</source>
        <translation>
            <numerusform>Dieser Kalender hat eine Zeile, die länger als %n Kilobyte ist; so lange Zeilen braucht kein Kalender mit Ereignissen.</numerusform>
            <numerusform>Dieser Kalender hat eine Zeile, die länger als %n Kilobyte ist; so lange Zeilen braucht kein Kalender mit Ereignissen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar has more than %n lines, more than a calendar of events has.</source>
        <translation>
            <numerusform>Dieser Kalender hat mehr als %n Zeile, mehr, als ein Kalender mit Ereignissen hat.</numerusform>
            <numerusform>Dieser Kalender hat mehr als %n Zeilen, mehr, als ein Kalender mit Ereignissen hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>This calendar nests its components within each other more deeply than any calendar does.</source>
        <translation>Dieser Kalender verschachtelt seine Bestandteile tiefer ineinander, als es irgendein Kalender tut.</translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n components, more than a calendar of events has.</source>
        <translation>
            <numerusform>Dieser Kalender enthält mehr als %n Bestandteil, mehr, als ein Kalender mit Ereignissen hat.</numerusform>
            <numerusform>Dieser Kalender enthält mehr als %n Bestandteile, mehr, als ein Kalender mit Ereignissen hat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n events, more than can be imported at once.</source>
        <translation>
            <numerusform>Dieser Kalender enthält mehr als %n Ereignis, mehr, als sich auf einmal importieren lässt.</numerusform>
            <numerusform>Dieser Kalender enthält mehr als %n Ereignisse, mehr, als sich auf einmal importieren lassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>This file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Diese Datei ist keine iCalendar-Datei: Sie beginnt nicht mit BEGIN:VCALENDAR.</translation>
    </message>
    <message numerus="yes">
        <source>This file is larger than %n megabytes, more than a calendar of events holds.</source>
        <translation>
            <numerusform>Diese Datei ist größer als %n Megabyte, mehr, als ein Kalender mit Ereignissen umfasst.</numerusform>
            <numerusform>Diese Datei ist größer als %n Megabyte, mehr, als ein Kalender mit Ereignissen umfasst.</numerusform>
        </translation>
    </message>
    <message>
        <source>This file holds binary data, not the text of a calendar.</source>
        <translation>Diese Datei enthält Binärdaten, nicht den Text eines Kalenders.</translation>
    </message>
    <message>
        <source>Calendar event</source>
        <translation>Kalendereintrag</translation>
    </message>
    <message>
        <source>This file could not be read as a calendar.</source>
        <translation>Diese Datei konnte nicht als Kalender gelesen werden.</translation>
    </message>
    <message>
        <source>This calendar holds a time zone whose rules no time zone has.</source>
        <translation>Dieser Kalender enthält eine Zeitzone, deren Regeln keine echte Zeitzone hat.</translation>
    </message>
    <message>
        <source>Event %1 of the file</source>
        <extracomment>Stands for an event without a name that cannot be imported; %1 is its place in the file.</extracomment>
        <translation>Ereignis %1 der Datei</translation>
    </message>
    <message>
        <source>It has no start.</source>
        <translation>Es hat keinen Beginn.</translation>
    </message>
    <message>
        <source>Its time zone takes too long to work out.</source>
        <translation>Seine Zeitzone zu bestimmen dauert zu lange.</translation>
    </message>
    <message>
        <source>Its start cannot be read.</source>
        <translation>Sein Beginn lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Working out its next date would take too long.</source>
        <translation>Seinen nächsten Termin zu bestimmen würde zu lange dauern.</translation>
    </message>
    <message>
        <source>Its repeat rule gives no date within a hundred years.</source>
        <translation>Seine Wiederholungsregel ergibt innerhalb von hundert Jahren keinen Termin.</translation>
    </message>
    <message>
        <source>It changes one date of a repeating event the file does not hold.</source>
        <translation>Es ändert einen Termin eines wiederkehrenden Ereignisses, das die Datei nicht enthält.</translation>
    </message>
    <message>
        <source>It is cancelled.</source>
        <translation>Es ist abgesagt.</translation>
    </message>
</context>
<context>
    <name>CountdownTexts</name>
    <message numerus="yes">
        <source> hours</source>
        <extracomment>Under the number of hours on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> Stunde</numerusform>
            <numerusform> Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <extracomment>Under the number of minutes on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> Minute</numerusform>
            <numerusform> Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <extracomment>Under the number of seconds on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> Sekunde</numerusform>
            <numerusform> Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <extracomment>Under the number of days on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> Tag</numerusform>
            <numerusform> Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>has no valid date</source>
        <translation>hat kein gültiges Datum</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>Above the number of an event to come; %1 is the event&apos;s name.</extracomment>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>%1 happened %2 ago.</source>
        <extracomment>The line of an event gone on the full-screen countdown; %1 is the event&apos;s name and %2 its number and unit, which stand on lines of their own: what comes before %2 is shown above them, what follows it below them (nothing, where the language says it all before the number).</extracomment>
        <translation>%1 ist seit %2 vorbei.</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Initalizing</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Just a sec...</source>
        <translation>Einen Moment …</translation>
    </message>
    <message>
        <source>Opens the menu of options</source>
        <translation>Öffnet das Menü mit den Optionen</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Ereignis:</translation>
    </message>
    <message>
        <source>Display time remaning</source>
        <translation>Verbleibende Zeit anzeigen</translation>
    </message>
    <message>
        <source>In Days</source>
        <translation>In Tagen</translation>
    </message>
    <message>
        <source>In Hours</source>
        <translation>In Stunden</translation>
    </message>
    <message>
        <source>In Minutes</source>
        <translation>In Minuten</translation>
    </message>
    <message>
        <source>In Seconds</source>
        <translation>In Sekunden</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Set Delay</source>
        <translation>Aktualisierungstempo einstellen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kelvara 2 Full-Screen Countdown</source>
        <translation>Kelvara 2 Vollbild-Countdown</translation>
    </message>
    <message>
        <source>[Paused] Kelvara 2 Full-Screen Countdown</source>
        <translation>[Angehalten] Kelvara 2 Vollbild-Countdown</translation>
    </message>
    <message>
        <source>&gt; Click on the check mark for options.<byte value="xd"/>&gt; Choose an event from the drop-down list box.<byte value="xd"/>&gt; Click on the background to quit.</source>
        <translation>&gt; Klicken Sie auf das Häkchen, um die Optionen zu öffnen.<byte value="xd"/>&gt; Wählen Sie ein Ereignis aus der Auswahlliste.<byte value="xd"/>&gt; Klicken Sie auf den Hintergrund, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Kelvara 2 Full-Screen</source>
        <translation>Kelvara 2 Vollbild</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Snooze 10 minutes</source>
        <translation>10 Minuten schlummern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>the notification could not be shown: %1</source>
        <translation>Die Benachrichtigung konnte nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>1 Stunde schlummern</translation>
    </message>
</context>
<context>
    <name>DateAdvice</name>
    <message>
        <source>You have not entered a valid date. Try using the MM/DD/YY(YY) format.</source>
        <translation>Sie haben kein gültiges Datum eingegeben. Versuchen Sie es im Format MM/TT/JJ(JJ).</translation>
    </message>
    <message>
        <source>You have not entered a valid date. Try using the YY(YY)/MM/DD format.</source>
        <translation>Sie haben kein gültiges Datum eingegeben. Versuchen Sie es im Format JJ(JJ)/MM/TT.</translation>
    </message>
    <message>
        <source>You have not entered a valid date. Try using the DD/MM/YY(YY) format.</source>
        <translation>Sie haben kein gültiges Datum eingegeben. Versuchen Sie es im Format TT.MM.JJ(JJ).</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Add/Edit Event</source>
        <translation>Ereignis hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Date/Time:</source>
        <translation>Datum/Uhrzeit:</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Ereignis:</translation>
    </message>
    <message>
        <source>Display as</source>
        <translation>Anzeigen als</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>&amp;Repeats</source>
        <translation>&amp;Wiederholung</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Remind &amp;me</source>
        <translation>&amp;Erinnerung</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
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
        <source>That date has already gone!</source>
        <translation>Dieses Datum ist schon vorbei!</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Hoppla</translation>
    </message>
</context>
<context>
    <name>EventsProgram</name>
    <message>
        <source>Usage: kelvara2-events add NAME DATE [--unit d|h|n|s|a]
                           [--repeats never|weekly|monthly|yearly]
                           [--remind MINUTES]
       kelvara2-events remove N
       kelvara2-events import FILE [--all | --select LIST | --json]
Adds an event to your Kelvara 2 events, or removes event N, with the
rules of the setup window&apos;s event dialog. DATE is read as the dialog
reads it, in your locale&apos;s conventions. import lists the events of a
calendar (.ics) or an address book (.vcf), numbered, and stores those
chosen in one write.
  --unit      count in days (d, the default), hours (h), minutes (n),
              seconds (s), or whichever suits (a)
  --repeats   how often the event comes back (never, the default)
  --remind    be reminded MINUTES before the event (0 at the time)
  --all       import every event the list does not hold yet
  --select    import the events LIST numbers, as 1,3-5
  --json      print what the file holds as JSON, storing nothing
  --help      print this text
  --version   print the version
</source>
        <translation>Aufruf: kelvara2-events add NAME DATE [--unit d|h|n|s|a]
                            [--repeats never|weekly|monthly|yearly]
                            [--remind MINUTES]
        kelvara2-events remove N
        kelvara2-events import FILE [--all | --select LIST | --json]
Fügt Ihren Ereignissen in Kelvara 2 ein Ereignis hinzu oder entfernt Ereignis N,
nach den Regeln des Ereignisdialogs im Einrichtungsfenster. DATE wird gelesen
wie im Dialog, in der Schreibweise Ihrer Regionaleinstellungen. import listet
die Ereignisse eines Kalenders (.ics) oder Adressbuchs (.vcf) nummeriert auf
und speichert die ausgewählten in einem Schreibvorgang.
  --unit      in Tagen zählen (d, Standard), in Stunden (h), Minuten (n),
              Sekunden (s) oder in der jeweils passenden Einheit (a)
  --repeats   wie oft das Ereignis wiederkehrt (never, Standard)
  --remind    MINUTES vor dem Ereignis erinnern (0: zum Zeitpunkt)
  --all       alle Ereignisse importieren, die noch nicht in der Liste sind
  --select    die Ereignisse mit den Nummern in LIST importieren, etwa 1,3-5
  --json      den Inhalt der Datei als JSON ausgeben, ohne etwas zu speichern
  --help      diesen Text ausgeben
  --version   die Version ausgeben
</translation>
    </message>
    <message>
        <source>reminder at the time</source>
        <translation>Erinnerung zum Zeitpunkt</translation>
    </message>
    <message numerus="yes">
        <source>reminder %n minutes before</source>
        <translation>
            <numerusform>Erinnerung %n Minute vorher</numerusform>
            <numerusform>Erinnerung %n Minuten vorher</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The name is longer than %n characters, the most an event&apos;s name may have.</source>
        <translation>
            <numerusform>Der Name ist länger als %n Zeichen, das ein Ereignisname höchstens haben darf.</numerusform>
            <numerusform>Der Name ist länger als %n Zeichen, die ein Ereignisname höchstens haben darf.</numerusform>
        </translation>
    </message>
    <message>
        <source>That date has already gone!</source>
        <translation>Dieses Datum ist schon vorbei!</translation>
    </message>
    <message>
        <source>The list is full: remove an event before adding another.</source>
        <translation>Die Liste ist voll: Entfernen Sie ein Ereignis, bevor Sie ein weiteres hinzufügen.</translation>
    </message>
    <message>
        <source>Added event %1: %2
</source>
        <translation>Ereignis %1 hinzugefügt: %2
</translation>
    </message>
    <message>
        <source>remove takes the number of one event</source>
        <translation>remove erwartet die Nummer eines Ereignisses</translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile, so event %1 was not removed. Nothing was written.</source>
        <translation>Ein anderes Programm hat die Liste inzwischen geändert, daher wurde Ereignis %1 nicht entfernt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Removed event %1: %2
</source>
        <translation>Ereignis %1 entfernt: %2
</translation>
    </message>
    <message>
        <source>import takes one file, and --all, --select LIST or --json</source>
        <translation>import erwartet eine Datei und --all, --select LIST oder --json</translation>
    </message>
    <message>
        <source>%1 holds no events, birthdays or anniversaries to import.</source>
        <translation>%1 enthält keine Ereignisse, Geburtstage oder Jahrestage, die sich importieren lassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not select events 1 to %2, as 1,3-5 would.</source>
        <translation>&quot;%1&quot; ist keine Auswahl unter den Ereignissen 1 bis %2, wie es etwa 1,3-5 wäre.</translation>
    </message>
    <message>
        <source>Nothing to import: the list holds every event of the file.
</source>
        <translation>Nichts zu importieren: Die Liste enthält schon jedes Ereignis der Datei.
</translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n. Places left in the list: %1. Nothing was imported.</source>
        <translation>
            <numerusform>%n Ereignis ausgewählt, freie Plätze in der Liste: %1. Es wurde nichts importiert.</numerusform>
            <numerusform>%n Ereignisse ausgewählt, freie Plätze in der Liste: %1. Es wurde nichts importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>schon in der Liste</translation>
    </message>
    <message>
        <source>next time only: its repeat cannot be kept</source>
        <translation>nur das nächste Mal: die Wiederholung lässt sich nicht übernehmen</translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n. Import with --all, or with --select and the numbers above.
</source>
        <translation>
            <numerusform>Noch %n Platz in der Liste frei. Importieren Sie mit --all oder mit --select und den Nummern oben.
</numerusform>
            <numerusform>Noch %n Plätze in der Liste frei. Importieren Sie mit --all oder mit --select und den Nummern oben.
</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no event %1: the list is empty.</source>
        <translation>Es gibt kein Ereignis %1: Die Liste ist leer.</translation>
    </message>
    <message>
        <source>There is no event %1: the list holds event 1 only.</source>
        <translation>Es gibt kein Ereignis %1: Die Liste enthält nur Ereignis 1.</translation>
    </message>
    <message>
        <source>There is no event %1: the events are numbered 1 to %2.</source>
        <translation>Es gibt kein Ereignis %1: Die Ereignisse sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>add takes a name and a date</source>
        <translation>add erwartet einen Namen und ein Datum</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;</source>
        <translation>%1 kann nicht &quot;%2&quot; sein</translation>
    </message>
    <message>
        <source>Nothing was changed: Kelvara 2 cannot write its settings file.</source>
        <translation>Es wurde nichts geändert: Kelvara 2 kann seine Einstellungsdatei nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>Left out &quot;%1&quot;: %2</source>
        <extracomment>%1 is the name of an event of a calendar or an address book, %2 why it cannot be imported.</extracomment>
        <translation>„%1“ ausgelassen: %2</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Already in the list</source>
        <translation>Schon in der Liste</translation>
    </message>
    <message>
        <source>Next time only: it repeats in a way Kelvara 2 cannot</source>
        <translation>Nur das nächste Mal: Diese Wiederholung kennt Kelvara 2 nicht</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Ereignisse importieren</translation>
    </message>
    <message>
        <source>Events in %1:</source>
        <translation>Ereignisse in %1:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Events to import</source>
        <translation>Zu importierende Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The list is full: remove events before importing more.</source>
        <translation>Die Liste ist voll: Entfernen Sie Ereignisse, bevor Sie weitere importieren.</translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n.</source>
        <translation>
            <numerusform>Noch %n Platz in der Liste frei.</numerusform>
            <numerusform>Noch %n Plätze in der Liste frei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n, more than fit.</source>
        <translation>
            <numerusform>%n Ereignis ausgewählt, mehr, als Platz haben.</numerusform>
            <numerusform>%n Ereignisse ausgewählt, mehr, als Platz haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n.</source>
        <translation>
            <numerusform>%n Ereignis ausgewählt.</numerusform>
            <numerusform>%n Ereignisse ausgewählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message numerus="yes">
        <source>%n events of the file cannot be imported:</source>
        <translation>
            <numerusform>%n Ereignis der Datei lässt sich nicht importieren:</numerusform>
            <numerusform>%n Ereignisse der Datei lassen sich nicht importieren:</numerusform>
        </translation>
    </message>
    <message>
        <source>Events that cannot be imported</source>
        <translation>Ereignisse, die sich nicht importieren lassen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An event of the file that cannot be imported; %1 is its name, %2 why.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported.</source>
        <translation>%1 ist keine Datei, die sich importieren lässt.</translation>
    </message>
    <message>
        <source>%1 is too large for a calendar or an address book: it holds %2 MB, and at most %3 MB are read.</source>
        <translation>%1 ist zu groß für einen Kalender oder ein Adressbuch: Die Datei umfasst %2 MB, gelesen werden höchstens %3 MB.</translation>
    </message>
    <message>
        <source>%1 grew while it was read: try again once it is written.</source>
        <translation>%1 ist beim Lesen gewachsen: Versuchen Sie es noch einmal, sobald die Datei fertig geschrieben ist.</translation>
    </message>
    <message>
        <source>%1 is neither a calendar (iCalendar, .ics) nor an address book (vCard, .vcf).</source>
        <translation>%1 ist weder ein Kalender (iCalendar, .ics) noch ein Adressbuch (vCard, .vcf).</translation>
    </message>
</context>
<context>
    <name>PopupLines</name>
    <message numerus="yes">
        <source>%1 in %2 hours  .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 in %2 Stunde.</numerusform>
            <numerusform>%1 in %2 Stunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 in %2 Minute.</numerusform>
            <numerusform>%1 in %2 Minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 seconds.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 in %2 Sekunde.</numerusform>
            <numerusform>%1 in %2 Sekunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 days   .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 in %2 Tag.</numerusform>
            <numerusform>%1 in %2 Tagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 hours   ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 war vor %2 Stunde.</numerusform>
            <numerusform>%1 war vor %2 Stunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 minutes ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 war vor %2 Minute.</numerusform>
            <numerusform>%1 war vor %2 Minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 seconds ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 war vor %2 Sekunde.</numerusform>
            <numerusform>%1 war vor %2 Sekunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 days    ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 war vor %2 Tag.</numerusform>
            <numerusform>%1 war vor %2 Tagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no valid date.</source>
        <extracomment>%1 is the event&apos;s name.</extracomment>
        <translation>%1 hat kein gültiges Datum.</translation>
    </message>
    <message>
        <source>%1 today.</source>
        <extracomment>%1 is the event&apos;s name.</extracomment>
        <translation>%1 ist heute.</translation>
    </message>
</context>
<context>
    <name>PopupWindow</name>
    <message>
        <source>Upcoming Events</source>
        <translation>Anstehende Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Hold and Update</source>
        <translation>&amp;Halten und aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Close Now</source>
        <translation>&amp;Sofort schließen</translation>
    </message>
    <message>
        <source>Kelvara 2 upcoming events</source>
        <translation>Anstehende Ereignisse in Kelvara 2</translation>
    </message>
    <message>
        <source>Reminder of the stored events and their countdowns</source>
        <translation>Erinnerung an die gespeicherten Ereignisse und ihre Countdowns</translation>
    </message>
    <message>
        <source>Upcoming events</source>
        <translation>Anstehende Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>ProductText</name>
    <message>
        <source> - No entry - </source>
        <extracomment>The name shown for an event stored without one.</extracomment>
        <translation> - Kein Eintrag - </translation>
    </message>
    <message>
        <source>*** BLANK ***</source>
        <extracomment>The name the setup window shows for an event stored without one.</extracomment>
        <translation>*** LEER ***</translation>
    </message>
    <message>
        <source>Kelvara 2</source>
        <extracomment>The program&apos;s name in window lists and as screen readers name it.</extracomment>
        <translation>Kelvara 2</translation>
    </message>
</context>
<context>
    <name>ProgramFileReader</name>
    <message>
        <source>%1 could not be read: %2, which reads calendars and address books, could not be started.</source>
        <translation>%1 konnte nicht gelesen werden: %2, das Kalender und Adressbücher liest, ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>%1 could not be read: reading it took too long.</source>
        <translation>%1 konnte nicht gelesen werden: Das Lesen hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>%1 could not be read: the reader of calendars and address books ended without an answer.</source>
        <translation>%1 konnte nicht gelesen werden: Das Programm, das Kalender und Adressbücher liest, hat sich ohne Antwort beendet.</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message numerus="yes">
        <source>%n reminders while you were away</source>
        <translation>
            <numerusform>%n Erinnerung während Ihrer Abwesenheit</numerusform>
            <numerusform>%n Erinnerungen während Ihrer Abwesenheit</numerusform>
        </translation>
    </message>
    <message>
        <source>kelvara2-remind: %1 could not be started</source>
        <translation>kelvara2-remind: %1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>kelvara2-remind: the reminders&apos; state could not be saved, so a reminder may be shown again when the agent next starts: %1</source>
        <translation>kelvara2-remind: Der Stand der Erinnerungen konnte nicht gespeichert werden; eine Erinnerung kann daher beim nächsten Start erneut erscheinen: %1</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>Today.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone (a birthday) that is today.</extracomment>
        <translation>Heute.</translation>
    </message>
    <message>
        <source>Tomorrow.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone that is tomorrow.</extracomment>
        <translation>Morgen.</translation>
    </message>
    <message>
        <source>Yesterday.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event of a day alone that was yesterday.</extracomment>
        <translation>Gestern.</translation>
    </message>
    <message>
        <source>On %1.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone in the coming week; %1 is the name of its weekday in the locale of dates (&quot;Friday&quot;).</extracomment>
        <translation>Am %1.</translation>
    </message>
    <message numerus="yes">
        <source>In %n days, on %1.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone a week or more ahead; %1 is its date (&quot;12 March&quot;).</extracomment>
        <translation>
            <numerusform>In %n Tag, am %1.</numerusform>
            <numerusform>In %n Tagen, am %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago, on %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event of a day alone days gone; %1 is its date.</extracomment>
        <translation>
            <numerusform>Vor %n Tag, am %1.</numerusform>
            <numerusform>Vor %n Tagen, am %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes, at %1.</source>
        <extracomment>A reminder&apos;s text for an event within the hour; %1 is its time of day (&quot;14:30&quot;).</extracomment>
        <translation>
            <numerusform>In %n Minute, um %1.</numerusform>
            <numerusform>In %n Minuten, um %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1.</source>
        <extracomment>A reminder&apos;s text for an event later today; %1 is its time of day.</extracomment>
        <translation>Heute um %1.</translation>
    </message>
    <message>
        <source>Tomorrow at %1.</source>
        <extracomment>A reminder&apos;s text for an event tomorrow; %1 is its time of day.</extracomment>
        <translation>Morgen um %1.</translation>
    </message>
    <message>
        <source>On %1 at %2.</source>
        <extracomment>A reminder&apos;s text for an event in the coming week; %1 is the name of its weekday in the locale of dates (&quot;Friday&quot;), %2 its time of day.</extracomment>
        <translation>Am %1 um %2.</translation>
    </message>
    <message numerus="yes">
        <source>In %n days, on %1 at %2.</source>
        <extracomment>A reminder&apos;s text for an event a week or more ahead; %1 is its date (&quot;12 March&quot;), %2 its time of day.</extracomment>
        <translation>
            <numerusform>In %n Tag, am %1 um %2.</numerusform>
            <numerusform>In %n Tagen, am %1 um %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now (%1).</source>
        <extracomment>A reminder&apos;s text for an event that is now; %1 is its time of day (&quot;14:30&quot;).</extracomment>
        <translation>Jetzt (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago, at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event minutes gone; %1 is its time of day.</extracomment>
        <translation>
            <numerusform>Vor %n Minute, um %1.</numerusform>
            <numerusform>Vor %n Minuten, um %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Today, %n hours ago, at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event hours gone today; %1 is its time of day.</extracomment>
        <translation>
            <numerusform>Heute, vor %n Stunde, um %1.</numerusform>
            <numerusform>Heute, vor %n Stunden, um %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Yesterday at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event yesterday; %1 is its time of day.</extracomment>
        <translation>Gestern um %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago, on %1 at %2.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event days gone; %1 is its date (&quot;12 March&quot;), %2 its time of day.</extracomment>
        <translation>
            <numerusform>Vor %n Tag, am %1 um %2.</numerusform>
            <numerusform>Vor %n Tagen, am %1 um %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years since %1.</source>
        <extracomment>Beside a reminder&apos;s text, for a yearly event (a birthday, an anniversary) %n years after its first date; %1 is that date (&quot;14 March 1990&quot;).</extracomment>
        <translation>
            <numerusform>%n Jahr seit dem %1.</numerusform>
            <numerusform>%n Jahre seit dem %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>At the time</source>
        <translation>Zum Zeitpunkt</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <translation>5 Minuten vorher</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <translation>15 Minuten vorher</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 Stunde vorher</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 Tag vorher</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n Minute vorher</numerusform>
            <numerusform>%n Minuten vorher</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the notification of the reminders missed: %1 is the event&apos;s name, %2 when it is or was (&quot;Yesterday at 09:00.&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>At %1 on the day</source>
        <extracomment>A reminder of an event without a time of day (a birthday); %1 is the time it comes at on the event&apos;s day (&quot;09:00&quot;).</extracomment>
        <translation>Um %1 am Tag selbst</translation>
    </message>
    <message>
        <source>At %1 the day before</source>
        <extracomment>A reminder of an event without a time of day; %1 is the time it comes at the day before (&quot;09:00&quot;).</extracomment>
        <translation>Um %1 am Vortag</translation>
    </message>
    <message numerus="yes">
        <source>At %1, %n days before</source>
        <extracomment>A reminder of an event without a time of day; %1 is the time it comes at, %n days before the event&apos;s day.</extracomment>
        <translation>
            <numerusform>Um %1, %n Tag vorher</numerusform>
            <numerusform>Um %1, %n Tage vorher</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repeats</name>
    <message>
        <source>every week</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Bin day (d, every week)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>jede Woche</translation>
    </message>
    <message>
        <source>every month</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Rent (d, every month)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>jeden Monat</translation>
    </message>
    <message>
        <source>every year</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Birthday (a, every year)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>jedes Jahr</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>An event that does not come back. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>Kelvara 2</source>
        <translation>Kelvara 2</translation>
    </message>
    <message>
        <source>Current Events</source>
        <translation>Ihre Ereignisse</translation>
    </message>
    <message>
        <source>No events yet: choose Add</source>
        <translation>Noch keine Ereignisse: Wählen Sie „Hinzufügen“</translation>
    </message>
    <message>
        <source>Current events</source>
        <translation>Ihre Ereignisse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Display box for:</source>
        <translation>Anzeigedauer:</translation>
    </message>
    <message>
        <source>Display box for</source>
        <translation>Anzeigedauer</translation>
    </message>
    <message>
        <source>Seconds the upcoming-events popup stays on the screen</source>
        <translation>Wie viele Sekunden das Fenster mit den anstehenden Ereignissen auf dem Bildschirm bleibt</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <extracomment>The key of the Edit button, whose caption shows no underlined letter; a letter of the translated caption that no other control of the window takes.</extracomment>
        <translation>Alt+B</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds.</source>
        <extracomment>How long the popup stays; English says &quot;seconds&quot; for one too.</extracomment>
        <translation>
            <numerusform>%n Sekunde.</numerusform>
            <numerusform>%n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Event (Number: %1)</source>
        <translation>Ereignis hinzufügen (Nummer %1)</translation>
    </message>
    <message>
        <source>The event was changed or removed by another program while you edited it, so your change was not saved. The list now shows the events as they are stored.</source>
        <translation>Ein anderes Programm hat das Ereignis geändert oder entfernt, während Sie es bearbeitet haben, daher wurde Ihre Änderung nicht gespeichert. Die Liste zeigt jetzt die Ereignisse so, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <source>Clicking Yes will remove this entry from the events list.</source>
        <translation>Mit „Ja“ wird dieser Eintrag aus der Ereignisliste entfernt.</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Removes %1 on %2</source>
        <translation>Entfernt %1 am %2</translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile, so the event was not removed. The list now shows the events as they are stored.</source>
        <translation>Ein anderes Programm hat die Liste inzwischen geändert, daher wurde das Ereignis nicht entfernt. Die Liste zeigt jetzt die Ereignisse so, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <source>Import from a Calendar or an Address Book</source>
        <translation>Aus Kalender oder Adressbuch importieren</translation>
    </message>
    <message>
        <source>Calendars and address books (*.ics *.ical *.ifb *.vcs *.vcf *.vcard);;All files (*)</source>
        <translation>Kalender und Adressbücher (*.ics *.ical *.ifb *.vcs *.vcf *.vcard);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Ereignisse importieren</translation>
    </message>
    <message>
        <source>%1 holds no events, birthdays or anniversaries to import.</source>
        <translation>%1 enthält keine Ereignisse, Geburtstage oder Jahrestage, die sich importieren lassen.</translation>
    </message>
    <message>
        <source>Kelvara 2, a countdown reminder by TorvikApps.</source>
        <translation>Kelvara 2, eine Countdown-Erinnerung von TorvikApps.</translation>
    </message>
    <message>
        <source>The list is full: remove an event before adding another.</source>
        <translation>Die Liste ist voll: Entfernen Sie ein Ereignis, bevor Sie ein weiteres hinzufügen.</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>The change could not be saved: Kelvara 2 cannot write its settings file.</source>
        <translation>Die Änderung konnte nicht gespeichert werden: Kelvara 2 kann seine Einstellungsdatei nicht schreiben.</translation>
    </message>
    <message>
        <source>Curses</source>
        <translation>Verflixt</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Datei wird gelesen</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>Shown while a calendar or an address book is read for the import; %1 is its file name.</extracomment>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Set update speed</source>
        <translation>Aktualisierungstempo einstellen</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>Milliseconds between two updates of the countdown</source>
        <translation>Millisekunden zwischen zwei Aktualisierungen des Countdowns</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Every %n milliseconds.</source>
        <extracomment>English says &quot;milliseconds&quot; for one too.</extracomment>
        <translation>
            <numerusform>Nach je %n Millisekunde.</numerusform>
            <numerusform>Alle %n Millisekunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VcardImport</name>
    <message>
        <source>This file is not an address book: it does not begin with a contact (BEGIN:VCARD).</source>
        <translation>Diese Datei ist kein Adressbuch: Sie beginnt nicht mit einem Kontakt (BEGIN:VCARD).</translation>
    </message>
    <message>
        <source>This file is not an address book: it holds binary data.</source>
        <translation>Diese Datei ist kein Adressbuch: Sie enthält Binärdaten.</translation>
    </message>
    <message numerus="yes">
        <source>This address book is larger than %n MB, more than can be read.</source>
        <translation>
            <numerusform>Dieses Adressbuch ist größer als %n MB, mehr, als gelesen werden kann.</numerusform>
            <numerusform>Dieses Adressbuch ist größer als %n MB, mehr, als gelesen werden kann.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has a line longer than %n MB, more than can be read.</source>
        <translation>
            <numerusform>Dieses Adressbuch hat eine Zeile, die länger als %n MB ist, mehr, als gelesen werden kann.</numerusform>
            <numerusform>Dieses Adressbuch hat eine Zeile, die länger als %n MB ist, mehr, als gelesen werden kann.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book holds more than %n contacts, more than can be read.</source>
        <translation>
            <numerusform>Dieses Adressbuch enthält mehr als %n Kontakt, mehr, als gelesen werden kann.</numerusform>
            <numerusform>Dieses Adressbuch enthält mehr als %n Kontakte, mehr, als gelesen werden können.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has contacts within contacts more than %n deep, deeper than can be read.</source>
        <translation>
            <numerusform>Dieses Adressbuch verschachtelt Kontakte in Kontakten mehr als %n Ebene tief, tiefer, als gelesen werden kann.</numerusform>
            <numerusform>Dieses Adressbuch verschachtelt Kontakte in Kontakten mehr als %n Ebenen tief, tiefer, als gelesen werden kann.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unnamed contact</source>
        <translation>Unbenannter Kontakt</translation>
    </message>
    <message>
        <source>%1&apos;s birthday</source>
        <extracomment>An event imported from an address book; %1 is the contact&apos;s name.</extracomment>
        <translation>Geburtstag von %1</translation>
    </message>
    <message>
        <source>%1&apos;s anniversary</source>
        <extracomment>An event imported from an address book; %1 is the contact&apos;s name.</extracomment>
        <translation>Jahrestag von %1</translation>
    </message>
    <message>
        <source>Its date cannot be read.</source>
        <translation>Sein Datum lässt sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>kelvara2</name>
    <message>
        <source>kelvara2: no display to show a window on: neither DISPLAY (an X server) nor WAYLAND_DISPLAY (a Wayland compositor) is set</source>
        <translation>kelvara2: keine Anzeige, auf der ein Fenster erscheinen kann: Weder DISPLAY (ein X-Server) noch WAYLAND_DISPLAY (ein Wayland-Compositor) ist gesetzt</translation>
    </message>
    <message>
        <source>kelvara2: cannot open the display (DISPLAY=%1, WAYLAND_DISPLAY=%2)
</source>
        <translation>kelvara2: Die Anzeige lässt sich nicht öffnen (DISPLAY=%1, WAYLAND_DISPLAY=%2)
</translation>
    </message>
    <message>
        <source>Usage: kelvara2 [/s | /c [--event-uid=UID] [--event-number=N] [--event-name=NAME]]
A personal countdown reminder.

  kelvara2       the popup: how long until each event, near the bottom-right corner
                 of the screen; it closes itself after a few seconds (meant for log-on)
  kelvara2 /s    the setup window: add, edit and remove events, and import them
                 from a calendar or an address book (also /S)
  kelvara2 /c    the full-screen countdown of one event (also /C)
  kelvara2 /c --event-uid=UID --event-number=N --event-name=NAME
                 the countdown opened at that event, by its identity, else by its
                 number and name (what a reminder&apos;s Open starts; each may be left out)
  kelvara2 --help, --version

Any other argument text shows the popup.
From a shell, kelvara2-list prints the countdowns and kelvara2-events adds,
removes and imports events.
The events are kept in %1
</source>
        <translation>Aufruf: kelvara2 [/s | /c [--event-uid=UID] [--event-number=N] [--event-name=NAME]]
Eine persönliche Countdown-Erinnerung.

  kelvara2       das Popup: wie lange es noch bis zu jedem Ereignis ist, nahe der
                 rechten unteren Bildschirmecke; es schließt sich nach einigen
                 Sekunden von selbst (gedacht für die Anmeldung)
  kelvara2 /s    das Einrichtungsfenster: Ereignisse hinzufügen, bearbeiten und
                 entfernen und sie aus einem Kalender oder Adressbuch importieren
                 (auch /S)
  kelvara2 /c    der Vollbild-Countdown eines Ereignisses (auch /C)
  kelvara2 /c --event-uid=UID --event-number=N --event-name=NAME
                 der Countdown, geöffnet bei diesem Ereignis: nach seiner Identität,
                 sonst nach Nummer und Name (was „Öffnen“ einer Erinnerung startet;
                 jede Angabe kann fehlen)
  kelvara2 --help, --version

Jedes andere Argument zeigt das Popup.
In einer Shell gibt kelvara2-list die Countdowns aus, und kelvara2-events fügt
Ereignisse hinzu, entfernt und importiert sie.
Gespeichert werden die Ereignisse in %1
</translation>
    </message>
</context>
<context>
    <name>kelvara2-fullscreen</name>
    <message>
        <source>Usage: kelvara2-fullscreen
Starts Kelvara 2&apos;s full-screen countdown of one event (kelvara2 /c): it shows a
&quot;Please wait&quot; note, starts kelvara2 from its own folder or else from the PATH,
and ends.

  --help      print this text
  --version   print the version
</source>
        <translation>Aufruf: kelvara2-fullscreen
Startet den Vollbild-Countdown eines Ereignisses von Kelvara 2 (kelvara2 /c):
Es zeigt einen Hinweis „Bitte warten“, startet kelvara2 aus dem eigenen Ordner
oder sonst über den PATH und endet.

  --help      diesen Text ausgeben
  --version   die Version ausgeben
</translation>
    </message>
</context>
<context>
    <name>kelvara2-list</name>
    <message>
        <source>Usage: kelvara2-list [--json | --ics]
Prints how long remains until each of your Kelvara 2 events, one
line per event, as the log-on popup shows them.
  --json      print a JSON array of the events instead
  --ics       print the events as an iCalendar file instead
  --help      print this text
  --version   print the version
</source>
        <translation>Aufruf: kelvara2-list [--json | --ics]
Gibt aus, wie lange es noch bis zu jedem Ihrer Ereignisse in Kelvara 2 ist,
eine Zeile je Ereignis, so wie das Popup bei der Anmeldung sie zeigt.
  --json      stattdessen ein JSON-Array der Ereignisse ausgeben
  --ics       stattdessen die Ereignisse als iCalendar-Datei ausgeben
  --help      diesen Text ausgeben
  --version   die Version ausgeben
</translation>
    </message>
    <message>
        <source>kelvara2-list: &quot;%1&quot; has no date that can be read, so it is left out of the calendar.
</source>
        <translation>kelvara2-list: &quot;%1&quot; hat kein lesbares Datum und fehlt daher im Kalender.
</translation>
    </message>
    <message>
        <source>kelvara2-list: cannot write the listing: %1
</source>
        <translation>kelvara2-list: Die Liste kann nicht ausgegeben werden: %1
</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;</source>
        <translation>unbekanntes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden</translation>
    </message>
</context>
<context>
    <name>kelvara2-remind</name>
    <message>
        <source>Usage: kelvara2-remind [--help | --version]
Shows a desktop notification when a reminder of one of your Kelvara 2 events is due.
Meant to start at log-on: one runs per session, and it ends by itself while no event
has a reminder.

  --help      print this text
  --version   print the version

The events are kept in %1
</source>
        <translation>Aufruf: kelvara2-remind [--help | --version]
Zeigt eine Desktop-Benachrichtigung, wenn eine Erinnerung an eines Ihrer Ereignisse
in Kelvara 2 fällig ist. Gedacht für den Start bei der Anmeldung: Je Sitzung läuft
eine Instanz, und sie endet von selbst, solange kein Ereignis eine Erinnerung hat.

  --help      diesen Text ausgeben
  --version   die Version ausgeben

Gespeichert werden die Ereignisse in %1
</translation>
    </message>
    <message>
        <source>kelvara2-remind: no session bus: %1
</source>
        <translation>kelvara2-remind: kein Sitzungsbus: %1
</translation>
    </message>
</context>
<context>
    <name>kelvara2-setup</name>
    <message>
        <source>Usage: kelvara2-setup
Starts Kelvara 2&apos;s setup window, where events are added, edited and removed
(kelvara2 /s): it shows a &quot;Please wait&quot; note, starts kelvara2 from its own folder or
else from the PATH, and ends.

  --help      print this text
  --version   print the version
</source>
        <translation>Aufruf: kelvara2-setup
Startet das Einrichtungsfenster von Kelvara 2, in dem Ereignisse hinzugefügt,
bearbeitet und entfernt werden (kelvara2 /s): Es zeigt einen Hinweis „Bitte warten“,
startet kelvara2 aus dem eigenen Ordner oder sonst über den PATH und endet.

  --help      diesen Text ausgeben
  --version   die Version ausgeben
</translation>
    </message>
</context>
<context>
    <name>launcher::LaunchNote</name>
    <message>
        <source>Starting Kelvara 2 Full Screen...</source>
        <translation>Vollbild von Kelvara 2 wird gestartet …</translation>
    </message>
    <message>
        <source>Create a shortcut and point it at the kelvara2 file. Put &apos;/C&apos; on the command line.</source>
        <translation>Erstellen Sie eine Verknüpfung, die auf die Datei kelvara2 zeigt, und geben Sie in ihrer Befehlszeile &apos;/C&apos; an.</translation>
    </message>
    <message>
        <source>Starting Kelvara 2 Setup...</source>
        <translation>Einrichtung von Kelvara 2 wird gestartet …</translation>
    </message>
    <message>
        <source>Create a shortcut and point it at the kelvara2 file. Put &apos;/S&apos; on the command line.</source>
        <translation>Erstellen Sie eine Verknüpfung, die auf die Datei kelvara2 zeigt, und geben Sie in ihrer Befehlszeile &apos;/S&apos; an.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>An error has occured.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Curses</source>
        <translation>Verflixt</translation>
    </message>
    <message>
        <source>Cannot find &apos;%1&apos;. Make sure this file is in the same directory as this program. Would you like help on starting Setup manually?</source>
        <translation>&apos;%1&apos; wurde nicht gefunden. Achten Sie darauf, dass diese Datei im selben Verzeichnis wie dieses Programm liegt. Möchten Sie eine Anleitung, wie Sie die Einrichtung von Hand starten?</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Huch</translation>
    </message>
    <message>
        <source>Creating manual setup icon</source>
        <translation>Verknüpfung von Hand anlegen</translation>
    </message>
</context>
</TS>
