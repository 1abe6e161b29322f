<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalendarImport</name>
    <message numerus="yes">
        <source>This calendar has a line longer than %n kilobytes, which no calendar of events needs.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar has more than %n lines, more than a calendar of events has.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This calendar nests its components within each other more deeply than any calendar does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n components, more than a calendar of events has.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n events, more than can be imported at once.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This file is larger than %n megabytes, more than a calendar of events holds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This file holds binary data, not the text of a calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file could not be read as a calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This calendar holds a time zone whose rules no time zone has.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountdownTexts</name>
    <message numerus="yes">
        <source> hours</source>
        <extracomment>Under the number of hours on the full-screen countdown.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <extracomment>Under the number of minutes on the full-screen countdown.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <extracomment>Under the number of seconds on the full-screen countdown.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <extracomment>Under the number of days on the full-screen countdown.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>has no valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>Above the number of an event to come; %1 is the event&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 happened %2 ago.</source>
        <extracomment>The line of an event gone on the full-screen countdown; %1 is the event&apos;s name and %2 its number and unit, which stand on lines of their own: what comes before %2 is shown above them, what follows it below them (nothing, where the language says it all before the number).</extracomment>
        <translation>%1 ist %2 her.</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initalizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just a sec...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the menu of options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display time remaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvara 2 Full-Screen Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Paused] Kelvara 2 Full-Screen Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; Click on the check mark for options.<byte value="xd"/>&gt; Choose an event from the drop-down list box.<byte value="xd"/>&gt; Click on the background to quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvara 2 Full-Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Snooze 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateAdvice</name>
    <message>
        <source>You have not entered a valid date. Try using the MM/DD/YY(YY) format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not entered a valid date. Try using the YY(YY)/MM/DD format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not entered a valid date. Try using the DD/MM/YY(YY) format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Add/Edit Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind &amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>That date has already gone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reminder at the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>reminder %n minutes before</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The name is longer than %n characters, the most an event&apos;s name may have.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>That date has already gone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is full: remove an event before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added event %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove takes the number of one event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile, so event %1 was not removed. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed event %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import takes one file, and --all, --select LIST or --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no events, birthdays or anniversaries to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not select events 1 to %2, as 1,3-5 would.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to import: the list holds every event of the file.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n. Places left in the list: %1. Nothing was imported.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next time only: its repeat cannot be kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n. Import with --all, or with --select and the numbers above.
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>There is no event %1: the list is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no event %1: the list holds event 1 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no event %1: the events are numbered 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add takes a name and a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed: Kelvara 2 cannot write its settings file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next time only: it repeats in a way Kelvara 2 cannot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events in %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is full: remove events before importing more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n, more than fit.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for a calendar or an address book: it holds %2 MB, and at most %3 MB are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 grew while it was read: try again once it is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a calendar (iCalendar, .ics) nor an address book (vCard, .vcf).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupLines</name>
    <message numerus="yes">
        <source>%1 in %2 hours  .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 seconds.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 days   .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 hours   ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 minutes ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 seconds ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 days    ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no valid date.</source>
        <extracomment>%1 is the event&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 today.</source>
        <extracomment>%1 is the event&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupWindow</name>
    <message>
        <source>Upcoming Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hold and Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvara 2 upcoming events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder of the stored events and their countdowns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductText</name>
    <message>
        <source> - No entry - </source>
        <extracomment>The name shown for an event stored without one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** BLANK ***</source>
        <extracomment>The name the setup window shows for an event stored without one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramFileReader</name>
    <message>
        <source>%1 could not be read: %2, which reads calendars and address books, could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: reading it took too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: the reader of calendars and address books ended without an answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message numerus="yes">
        <source>%n reminders while you were away</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>%1 is now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Repeats</name>
    <message>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>Kelvara 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No events yet: choose Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display box for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display box for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds the upcoming-events popup stays on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+E</source>
        <extracomment>The key of the Edit button, whose caption shows no underlined letter; a letter of the translated caption that no other control of the window takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds.</source>
        <extracomment>How long the popup stays; English says &quot;seconds&quot; for one too.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add Event (Number: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event was changed or removed by another program while you edited it, so your change was not saved. The list now shows the events as they are stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking Yes will remove this entry from the events list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile, so the event was not removed. The list now shows the events as they are stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from a Calendar or an Address Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendars and address books (*.ics *.ical *.ifb *.vcs *.vcf *.vcard);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no events, birthdays or anniversaries to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvara 2, a countdown reminder by TorvikApps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is full: remove an event before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change could not be saved: Kelvara 2 cannot write its settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Set update speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliseconds between two updates of the countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Every %n milliseconds.</source>
        <extracomment>English says &quot;milliseconds&quot; for one too.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VcardImport</name>
    <message>
        <source>This file is not an address book: it does not begin with a contact (BEGIN:VCARD).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not an address book: it holds binary data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This address book is larger than %n MB, more than can be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has a line longer than %n MB, more than can be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book holds more than %n contacts, more than can be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has contacts within contacts more than %n deep, deeper than can be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Unnamed contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s birthday</source>
        <extracomment>An event imported from an address book; %1 is the contact&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s anniversary</source>
        <extracomment>An event imported from an address book; %1 is the contact&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvara2</name>
    <message>
        <source>kelvara2: no display to show a window on: neither DISPLAY (an X server) nor WAYLAND_DISPLAY (a Wayland compositor) is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvara2: cannot open the display (DISPLAY=%1, WAYLAND_DISPLAY=%2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kelvara2 [/s | /c]
A personal countdown reminder.

  kelvara2       the popup: how long until each event, near the bottom-right corner
                 of the screen; it closes itself after a few seconds (meant for log-on)
  kelvara2 /s    the setup window: add, edit and remove events (also /S)
  kelvara2 /c    the full-screen countdown of one event (also /C)
  kelvara2 --help, --version

Any other argument text shows the popup.
The events are kept in %1
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvara2-list: &quot;%1&quot; has no date that can be read, so it is left out of the calendar.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvara2-remind: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvara2-remind: no session bus: %1
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>launcher::LaunchNote</name>
    <message>
        <source>Starting Kelvara 2 Full Screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a shortcut and point it at the kelvara2 file. Put &apos;/C&apos; on the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Kelvara 2 Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a shortcut and point it at the kelvara2 file. Put &apos;/S&apos; on the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find &apos;%1&apos;. Make sure this file is in the same directory as this program. Would you like help on starting Setup manually?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating manual setup icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
