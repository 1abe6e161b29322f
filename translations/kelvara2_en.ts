<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CalendarImport</name>
    <message numerus="yes">
        <source>This calendar has a line longer than %n kilobytes, which no calendar of events needs.</source>
        <translation>
            <numerusform>This calendar has a line longer than %n kilobyte, which no calendar of events needs.</numerusform>
            <numerusform>This calendar has a line longer than %n kilobytes, which no calendar of events needs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar has more than %n lines, more than a calendar of events has.</source>
        <translation>
            <numerusform>This calendar has more than %n line, more than a calendar of events has.</numerusform>
            <numerusform>This calendar has more than %n lines, more than a calendar of events has.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n components, more than a calendar of events has.</source>
        <translation>
            <numerusform>This calendar holds more than %n component, more than a calendar of events has.</numerusform>
            <numerusform>This calendar holds more than %n components, more than a calendar of events has.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n events, more than can be imported at once.</source>
        <translation>
            <numerusform>This calendar holds more than %n event, more than can be imported at once.</numerusform>
            <numerusform>This calendar holds more than %n events, more than can be imported at once.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This file is larger than %n megabytes, more than a calendar of events holds.</source>
        <translation>
            <numerusform>This file is larger than %n megabyte, more than a calendar of events holds.</numerusform>
            <numerusform>This file is larger than %n megabytes, more than a calendar of events holds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownTexts</name>
    <message numerus="yes">
        <source> hours</source>
        <extracomment>Under the number of hours on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> hour</numerusform>
            <numerusform> hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <extracomment>Under the number of minutes on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> minute</numerusform>
            <numerusform> minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <extracomment>Under the number of seconds on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> second</numerusform>
            <numerusform> seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <extracomment>Under the number of days on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> day</numerusform>
            <numerusform> days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventsProgram</name>
    <message numerus="yes">
        <source>reminder %n minutes before</source>
        <translation>
            <numerusform>reminder %n minute before</numerusform>
            <numerusform>reminder %n minutes before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name is longer than %n characters, the most an event&apos;s name may have.</source>
        <translation>
            <numerusform>The name is longer than %n character, the most an event&apos;s name may have.</numerusform>
            <numerusform>The name is longer than %n characters, the most an event&apos;s name may have.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n. Places left in the list: %1. Nothing was imported.</source>
        <translation>
            <numerusform>Chosen: %n. Places left in the list: %1. Nothing was imported.</numerusform>
            <numerusform>Chosen: %n. Places left in the list: %1. Nothing was imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n. Import with --all, or with --select and the numbers above.
</source>
        <translation>
            <numerusform>Places left in the list: %n. Import with --all, or with --select and the numbers above.
</numerusform>
            <numerusform>Places left in the list: %n. Import with --all, or with --select and the numbers above.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message numerus="yes">
        <source>Places left in the list: %n.</source>
        <translation>
            <numerusform>Places left in the list: %n.</numerusform>
            <numerusform>Places left in the list: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n, more than fit.</source>
        <translation>
            <numerusform>Chosen: %n, more than fit.</numerusform>
            <numerusform>Chosen: %n, more than fit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n.</source>
        <translation>
            <numerusform>Chosen: %n.</numerusform>
            <numerusform>Chosen: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events of the file cannot be imported:</source>
        <translation>
            <numerusform>%n event of the file cannot be imported:</numerusform>
            <numerusform>%n events of the file cannot be imported:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PopupLines</name>
    <message numerus="yes">
        <source>%1 in %2 hours  .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 in %2 hours  .</numerusform>
            <numerusform>%1 in %2 hours  .</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 in %2 minutes.</numerusform>
            <numerusform>%1 in %2 minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 seconds.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 in %2 seconds.</numerusform>
            <numerusform>%1 in %2 seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 days   .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 in %2 days   .</numerusform>
            <numerusform>%1 in %2 days   .</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 hours   ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 happened %2 hours   ago.</numerusform>
            <numerusform>%1 happened %2 hours   ago.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 minutes ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 happened %2 minutes ago.</numerusform>
            <numerusform>%1 happened %2 minutes ago.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 seconds ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 happened %2 seconds ago.</numerusform>
            <numerusform>%1 happened %2 seconds ago.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 days    ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 happened %2 days    ago.</numerusform>
            <numerusform>%1 happened %2 days    ago.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message numerus="yes">
        <source>%n reminders while you were away</source>
        <translation>
            <numerusform>%n reminder while you were away</numerusform>
            <numerusform>%n reminders while you were away</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message numerus="yes">
        <source>In %n days, on %1.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone a week or more ahead; %1 is its date (&quot;12 March&quot;).</extracomment>
        <translation>
            <numerusform>In %n day, on %1.</numerusform>
            <numerusform>In %n days, on %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago, on %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event of a day alone days gone; %1 is its date.</extracomment>
        <translation>
            <numerusform>%n day ago, on %1.</numerusform>
            <numerusform>%n days ago, on %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes, at %1.</source>
        <extracomment>A reminder&apos;s text for an event within the hour; %1 is its time of day (&quot;14:30&quot;).</extracomment>
        <translation>
            <numerusform>In %n minute, at %1.</numerusform>
            <numerusform>In %n minutes, at %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n days, on %1 at %2.</source>
        <extracomment>A reminder&apos;s text for an event a week or more ahead; %1 is its date (&quot;12 March&quot;), %2 its time of day.</extracomment>
        <translation>
            <numerusform>In %n day, on %1 at %2.</numerusform>
            <numerusform>In %n days, on %1 at %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago, at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event minutes gone; %1 is its time of day.</extracomment>
        <translation>
            <numerusform>%n minute ago, at %1.</numerusform>
            <numerusform>%n minutes ago, at %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Today, %n hours ago, at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event hours gone today; %1 is its time of day.</extracomment>
        <translation>
            <numerusform>Today, %n hour ago, at %1.</numerusform>
            <numerusform>Today, %n hours ago, at %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago, on %1 at %2.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event days gone; %1 is its date (&quot;12 March&quot;), %2 its time of day.</extracomment>
        <translation>
            <numerusform>%n day ago, on %1 at %2.</numerusform>
            <numerusform>%n days ago, on %1 at %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years since %1.</source>
        <extracomment>Beside a reminder&apos;s text, for a yearly event (a birthday, an anniversary) %n years after its first date; %1 is that date (&quot;14 March 1990&quot;).</extracomment>
        <translation>
            <numerusform>%n year since %1.</numerusform>
            <numerusform>%n years since %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minute before</numerusform>
            <numerusform>%n minutes before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At %1, %n days before</source>
        <extracomment>A reminder of an event without a time of day; %1 is the time it comes at, %n days before the event&apos;s day.</extracomment>
        <translation>
            <numerusform>At %1, %n day before</numerusform>
            <numerusform>At %1, %n days before</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message numerus="yes">
        <source>%n seconds.</source>
        <extracomment>How long the popup stays; English says &quot;seconds&quot; for one too.</extracomment>
        <translation>
            <numerusform>%n seconds.</numerusform>
            <numerusform>%n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message numerus="yes">
        <source>Every %n milliseconds.</source>
        <extracomment>English says &quot;milliseconds&quot; for one too.</extracomment>
        <translation>
            <numerusform>Every %n milliseconds.</numerusform>
            <numerusform>Every %n milliseconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VcardImport</name>
    <message numerus="yes">
        <source>This address book is larger than %n MB, more than can be read.</source>
        <translation>
            <numerusform>This address book is larger than %n MB, more than can be read.</numerusform>
            <numerusform>This address book is larger than %n MB, more than can be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has a line longer than %n MB, more than can be read.</source>
        <translation>
            <numerusform>This address book has a line longer than %n MB, more than can be read.</numerusform>
            <numerusform>This address book has a line longer than %n MB, more than can be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book holds more than %n contacts, more than can be read.</source>
        <translation>
            <numerusform>This address book holds more than %n contact, more than can be read.</numerusform>
            <numerusform>This address book holds more than %n contacts, more than can be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has contacts within contacts more than %n deep, deeper than can be read.</source>
        <translation>
            <numerusform>This address book has contacts within contacts more than %n deep, deeper than can be read.</numerusform>
            <numerusform>This address book has contacts within contacts more than %n deep, deeper than can be read.</numerusform>
        </translation>
    </message>
</context>
</TS>
