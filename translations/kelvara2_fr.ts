<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalendarImport</name>
    <message numerus="yes">
        <source>This calendar has a line longer than %n kilobytes, which no calendar of events needs.</source>
        <translation>
            <numerusform>Ce calendrier contient une ligne de plus de %n kilo-octet, ce dont aucun calendrier d’événements n’a besoin.</numerusform>
            <numerusform>Ce calendrier contient une ligne de plus de %n kilo-octets, ce dont aucun calendrier d’événements n’a besoin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar has more than %n lines, more than a calendar of events has.</source>
        <translation>
            <numerusform>Ce calendrier compte plus de %n ligne, plus qu’aucun calendrier d’événements n’en compte.</numerusform>
            <numerusform>Ce calendrier compte plus de %n lignes, plus qu’aucun calendrier d’événements n’en compte.</numerusform>
        </translation>
    </message>
    <message>
        <source>This calendar nests its components within each other more deeply than any calendar does.</source>
        <translation>Ce calendrier imbrique ses composants les uns dans les autres plus profondément qu’aucun calendrier ne le fait.</translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n components, more than a calendar of events has.</source>
        <translation>
            <numerusform>Ce calendrier contient plus de %n composant, plus qu’aucun calendrier d’événements n’en contient.</numerusform>
            <numerusform>Ce calendrier contient plus de %n composants, plus qu’aucun calendrier d’événements n’en contient.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n events, more than can be imported at once.</source>
        <translation>
            <numerusform>Ce calendrier contient plus de %n événement, plus qu’on ne peut en importer en une fois.</numerusform>
            <numerusform>Ce calendrier contient plus de %n événements, plus qu’on ne peut en importer en une fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>This file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Ce fichier n’est pas un fichier iCalendar&#xa0;: il ne commence pas par BEGIN:VCALENDAR.</translation>
    </message>
    <message numerus="yes">
        <source>This file is larger than %n megabytes, more than a calendar of events holds.</source>
        <translation>
            <numerusform>Ce fichier fait plus de %n mégaoctet, plus que n’en contient un calendrier d’événements.</numerusform>
            <numerusform>Ce fichier fait plus de %n mégaoctets, plus que n’en contient un calendrier d’événements.</numerusform>
        </translation>
    </message>
    <message>
        <source>This file holds binary data, not the text of a calendar.</source>
        <translation>Ce fichier contient des données binaires, et non le texte d’un calendrier.</translation>
    </message>
    <message>
        <source>Calendar event</source>
        <translation>Événement de calendrier</translation>
    </message>
    <message>
        <source>This file could not be read as a calendar.</source>
        <translation>Ce fichier n’a pas pu être lu comme un calendrier.</translation>
    </message>
    <message>
        <source>This calendar holds a time zone whose rules no time zone has.</source>
        <translation>Ce calendrier contient un fuseau horaire dont les règles ne sont celles d’aucun fuseau horaire.</translation>
    </message>
    <message>
        <source>Event %1 of the file</source>
        <extracomment>Stands for an event without a name that cannot be imported; %1 is its place in the file.</extracomment>
        <translation>Événement %1 du fichier</translation>
    </message>
    <message>
        <source>It has no start.</source>
        <translation>Il n’a pas de début.</translation>
    </message>
    <message>
        <source>Its time zone takes too long to work out.</source>
        <translation>Son fuseau horaire est trop long à déterminer.</translation>
    </message>
    <message>
        <source>Its start cannot be read.</source>
        <translation>Son début ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Working out its next date would take too long.</source>
        <translation>Déterminer sa prochaine date prendrait trop de temps.</translation>
    </message>
    <message>
        <source>Its repeat rule gives no date within a hundred years.</source>
        <translation>Sa règle de répétition ne donne aucune date d’ici cent ans.</translation>
    </message>
    <message>
        <source>It changes one date of a repeating event the file does not hold.</source>
        <translation>Il modifie une date d’un événement répété que le fichier ne contient pas.</translation>
    </message>
    <message>
        <source>It is cancelled.</source>
        <translation>Il est annulé.</translation>
    </message>
</context>
<context>
    <name>CountdownTexts</name>
    <message numerus="yes">
        <source> hours</source>
        <extracomment>Under the number of hours on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> heure</numerusform>
            <numerusform> heures</numerusform>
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
            <numerusform> seconde</numerusform>
            <numerusform> secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <extracomment>Under the number of days on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> jour</numerusform>
            <numerusform> jours</numerusform>
        </translation>
    </message>
    <message>
        <source>has no valid date</source>
        <translation>n’a pas de date valide</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>Above the number of an event to come; %1 is the event&apos;s name.</extracomment>
        <translation>%1 dans</translation>
    </message>
    <message>
        <source>%1 happened %2 ago.</source>
        <extracomment>The line of an event gone on the full-screen countdown; %1 is the event&apos;s name and %2 its number and unit, which stand on lines of their own: what comes before %2 is shown above them, what follows it below them (nothing, where the language says it all before the number).</extracomment>
        <translation>%1 a eu lieu il y a %2.</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Initalizing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Just a sec...</source>
        <translation>Un instant…</translation>
    </message>
    <message>
        <source>Opens the menu of options</source>
        <translation>Ouvre le menu des options</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Display time remaning</source>
        <translation>Afficher le temps restant</translation>
    </message>
    <message>
        <source>In Days</source>
        <translation>En jours</translation>
    </message>
    <message>
        <source>In Hours</source>
        <translation>En heures</translation>
    </message>
    <message>
        <source>In Minutes</source>
        <translation>En minutes</translation>
    </message>
    <message>
        <source>In Seconds</source>
        <translation>En secondes</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatiquement</translation>
    </message>
    <message>
        <source>Set Delay</source>
        <translation>Régler le délai</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kelvara 2 Full-Screen Countdown</source>
        <translation>Compte à rebours plein écran de Kelvara 2</translation>
    </message>
    <message>
        <source>[Paused] Kelvara 2 Full-Screen Countdown</source>
        <translation>[En pause] Compte à rebours plein écran de Kelvara 2</translation>
    </message>
    <message>
        <source>&gt; Click on the check mark for options.<byte value="xd"/>&gt; Choose an event from the drop-down list box.<byte value="xd"/>&gt; Click on the background to quit.</source>
        <translation>&gt; Cliquez sur la coche pour les options.<byte value="xd"/>&gt; Choisissez un événement dans la liste déroulante.<byte value="xd"/>&gt; Cliquez sur l’arrière-plan pour quitter.</translation>
    </message>
    <message>
        <source>Kelvara 2 Full-Screen</source>
        <translation>Kelvara 2 plein écran</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Snooze 10 minutes</source>
        <translation>Rappeler dans 10 minutes</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>the notification could not be shown: %1</source>
        <translation>la notification n’a pas pu être affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>Rappeler dans 1 heure</translation>
    </message>
</context>
<context>
    <name>DateAdvice</name>
    <message>
        <source>You have not entered a valid date. Try using the MM/DD/YY(YY) format.</source>
        <translation>Vous n’avez pas saisi de date valide. Essayez le format MM/JJ/AA(AA).</translation>
    </message>
    <message>
        <source>You have not entered a valid date. Try using the YY(YY)/MM/DD format.</source>
        <translation>Vous n’avez pas saisi de date valide. Essayez le format AA(AA)/MM/JJ.</translation>
    </message>
    <message>
        <source>You have not entered a valid date. Try using the DD/MM/YY(YY) format.</source>
        <translation>Vous n’avez pas saisi de date valide. Essayez le format JJ/MM/AA(AA).</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Add/Edit Event</source>
        <translation>Ajouter/modifier un événement</translation>
    </message>
    <message>
        <source>Date/Time:</source>
        <translation>Date/heure&#xa0;:</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Display as</source>
        <translation>Afficher en</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>&amp;Repeats</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Remind &amp;me</source>
        <translation>&amp;Me rappeler</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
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
        <source>That date has already gone!</source>
        <translation>Cette date est déjà passée&#xa0;!</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Oups</translation>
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
        <translation>Utilisation&#xa0;: kelvara2-events add NAME DATE [--unit d|h|n|s|a]
                                  [--repeats never|weekly|monthly|yearly]
                                  [--remind MINUTES]
              kelvara2-events remove N
              kelvara2-events import FILE [--all | --select LIST | --json]
Ajoute un événement à vos événements Kelvara 2, ou supprime l’événement N,
selon les règles de la boîte de dialogue d’événement de la configuration.
DATE se lit comme dans cette boîte, selon vos paramètres régionaux. La
commande import numérote les événements d’un calendrier (.ics) ou d’un
carnet d’adresses (.vcf) et enregistre en une seule fois ceux choisis.
  --unit      compter en jours (d, par défaut), en heures (h), en minutes (n),
              en secondes (s), ou dans l’unité qui convient (a)
  --repeats   à quelle fréquence l’événement revient (never, par défaut)
  --remind    être prévenu MINUTES avant l’événement (0&#xa0;: à l’heure dite)
  --all       importer tous les événements que la liste n’a pas encore
  --select    importer les événements numérotés dans LIST, comme 1,3-5
  --json      afficher en JSON le contenu du fichier, sans rien enregistrer
  --help      afficher ce texte
  --version   afficher la version
</translation>
    </message>
    <message>
        <source>reminder at the time</source>
        <translation>rappel à l’heure dite</translation>
    </message>
    <message numerus="yes">
        <source>reminder %n minutes before</source>
        <translation>
            <numerusform>rappel %n minute avant</numerusform>
            <numerusform>rappel %n minutes avant</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The name is longer than %n characters, the most an event&apos;s name may have.</source>
        <translation>
            <numerusform>Le nom dépasse %n caractère, la longueur maximale du nom d’un événement.</numerusform>
            <numerusform>Le nom dépasse %n caractères, la longueur maximale du nom d’un événement.</numerusform>
        </translation>
    </message>
    <message>
        <source>That date has already gone!</source>
        <translation>Cette date est déjà passée&#xa0;!</translation>
    </message>
    <message>
        <source>The list is full: remove an event before adding another.</source>
        <translation>La liste est pleine&#xa0;: supprimez un événement avant d’en ajouter un autre.</translation>
    </message>
    <message>
        <source>Added event %1: %2
</source>
        <translation>Événement %1 ajouté&#xa0;: %2
</translation>
    </message>
    <message>
        <source>remove takes the number of one event</source>
        <translation>remove attend le numéro d’un événement</translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile, so event %1 was not removed. Nothing was written.</source>
        <translation>Entre-temps, un autre programme a modifié la liste&#xa0;: l’événement %1 n’a donc pas été supprimé. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Removed event %1: %2
</source>
        <translation>Événement %1 supprimé&#xa0;: %2
</translation>
    </message>
    <message>
        <source>import takes one file, and --all, --select LIST or --json</source>
        <translation>import attend un fichier, et --all, --select LIST ou --json</translation>
    </message>
    <message>
        <source>%1 holds no events, birthdays or anniversaries to import.</source>
        <translation>%1 ne contient aucun événement ni anniversaire à importer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not select events 1 to %2, as 1,3-5 would.</source>
        <translation>&quot;%1&quot; ne désigne pas d’événements de 1 à %2, comme le ferait 1,3-5.</translation>
    </message>
    <message>
        <source>Nothing to import: the list holds every event of the file.
</source>
        <translation>Rien à importer&#xa0;: la liste contient déjà tous les événements du fichier.
</translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n. Places left in the list: %1. Nothing was imported.</source>
        <translation>
            <numerusform>%n événement choisi. Places restantes dans la liste&#xa0;: %1. Rien n’a été importé.</numerusform>
            <numerusform>%n événements choisis. Places restantes dans la liste&#xa0;: %1. Rien n’a été importé.</numerusform>
        </translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>déjà dans la liste</translation>
    </message>
    <message>
        <source>next time only: its repeat cannot be kept</source>
        <translation>prochaine fois seulement&#xa0;: sa répétition ne peut être conservée</translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n. Import with --all, or with --select and the numbers above.
</source>
        <translation>
            <numerusform>Il reste %n place dans la liste. Importez avec --all, ou avec --select et les numéros ci-dessus.
</numerusform>
            <numerusform>Il reste %n places dans la liste. Importez avec --all, ou avec --select et les numéros ci-dessus.
</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no event %1: the list is empty.</source>
        <translation>Il n’y a pas d’événement %1&#xa0;: la liste est vide.</translation>
    </message>
    <message>
        <source>There is no event %1: the list holds event 1 only.</source>
        <translation>Il n’y a pas d’événement %1&#xa0;: la liste ne contient que l’événement 1.</translation>
    </message>
    <message>
        <source>There is no event %1: the events are numbered 1 to %2.</source>
        <translation>Il n’y a pas d’événement %1&#xa0;: les événements sont numérotés de 1 à %2.</translation>
    </message>
    <message>
        <source>add takes a name and a date</source>
        <translation>add attend un nom et une date</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;</source>
        <translation>%1 ne peut pas valoir &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Nothing was changed: Kelvara 2 cannot write its settings file.</source>
        <translation>Rien n’a été modifié&#xa0;: Kelvara 2 ne peut pas écrire son fichier de réglages.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 et %2 ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>Left out &quot;%1&quot;: %2</source>
        <extracomment>%1 is the name of an event of a calendar or an address book, %2 why it cannot be imported.</extracomment>
        <translation>« %1 » laissé de côté : %2</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Already in the list</source>
        <translation>Déjà dans la liste</translation>
    </message>
    <message>
        <source>Next time only: it repeats in a way Kelvara 2 cannot</source>
        <translation>Prochaine fois seulement&#xa0;: Kelvara 2 ne sait pas le répéter ainsi</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importer des événements</translation>
    </message>
    <message>
        <source>Events in %1:</source>
        <translation>Événements de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Events to import</source>
        <translation>Événements à importer</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The list is full: remove events before importing more.</source>
        <translation>La liste est pleine&#xa0;: supprimez des événements avant d’en importer d’autres.</translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n.</source>
        <translation>
            <numerusform>Il reste %n place dans la liste.</numerusform>
            <numerusform>Il reste %n places dans la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n, more than fit.</source>
        <translation>
            <numerusform>%n événement choisi, trop pour la place restante.</numerusform>
            <numerusform>%n événements choisis, trop pour la place restante.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n.</source>
        <translation>
            <numerusform>%n événement choisi.</numerusform>
            <numerusform>%n événements choisis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message numerus="yes">
        <source>%n events of the file cannot be imported:</source>
        <translation>
            <numerusform>%n événement du fichier ne peut pas être importé :</numerusform>
            <numerusform>%n événements du fichier ne peuvent pas être importés :</numerusform>
        </translation>
    </message>
    <message>
        <source>Events that cannot be imported</source>
        <translation>Événements qui ne peuvent pas être importés</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An event of the file that cannot be imported; %1 is its name, %2 why.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported.</source>
        <translation>%1 n’est pas un fichier que l’on peut importer.</translation>
    </message>
    <message>
        <source>%1 is too large for a calendar or an address book: it holds %2 MB, and at most %3 MB are read.</source>
        <translation>%1 est trop volumineux pour un calendrier ou un carnet d’adresses&#xa0;: il fait %2 Mo, et seuls %3 Mo au plus sont lus.</translation>
    </message>
    <message>
        <source>%1 grew while it was read: try again once it is written.</source>
        <translation>%1 a grossi pendant sa lecture&#xa0;: réessayez une fois son écriture terminée.</translation>
    </message>
    <message>
        <source>%1 is neither a calendar (iCalendar, .ics) nor an address book (vCard, .vcf).</source>
        <translation>%1 n’est ni un calendrier (iCalendar, .ics) ni un carnet d’adresses (vCard, .vcf).</translation>
    </message>
</context>
<context>
    <name>PopupLines</name>
    <message numerus="yes">
        <source>%1 in %2 hours  .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 dans %2 heure.</numerusform>
            <numerusform>%1 dans %2 heures.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 dans %2 minute.</numerusform>
            <numerusform>%1 dans %2 minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 seconds.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 dans %2 seconde.</numerusform>
            <numerusform>%1 dans %2 secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 days   .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 dans %2 jour.</numerusform>
            <numerusform>%1 dans %2 jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 hours   ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 a eu lieu il y a %2 heure.</numerusform>
            <numerusform>%1 a eu lieu il y a %2 heures.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 minutes ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 a eu lieu il y a %2 minute.</numerusform>
            <numerusform>%1 a eu lieu il y a %2 minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 seconds ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 a eu lieu il y a %2 seconde.</numerusform>
            <numerusform>%1 a eu lieu il y a %2 secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 days    ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 a eu lieu il y a %2 jour.</numerusform>
            <numerusform>%1 a eu lieu il y a %2 jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no valid date.</source>
        <extracomment>%1 is the event&apos;s name.</extracomment>
        <translation>%1 n’a pas de date valide.</translation>
    </message>
    <message>
        <source>%1 today.</source>
        <extracomment>%1 is the event&apos;s name.</extracomment>
        <translation>%1 aujourd’hui.</translation>
    </message>
</context>
<context>
    <name>PopupWindow</name>
    <message>
        <source>Upcoming Events</source>
        <translation>Événements à venir</translation>
    </message>
    <message>
        <source>&amp;Hold and Update</source>
        <translation>&amp;Garder et actualiser</translation>
    </message>
    <message>
        <source>&amp;Close Now</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Kelvara 2 upcoming events</source>
        <translation>Événements à venir de Kelvara 2</translation>
    </message>
    <message>
        <source>Reminder of the stored events and their countdowns</source>
        <translation>Rappel des événements enregistrés et de leurs comptes à rebours</translation>
    </message>
    <message>
        <source>Upcoming events</source>
        <translation>Événements à venir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>ProductText</name>
    <message>
        <source> - No entry - </source>
        <extracomment>The name shown for an event stored without one.</extracomment>
        <translation> - Aucune entrée - </translation>
    </message>
    <message>
        <source>*** BLANK ***</source>
        <extracomment>The name the setup window shows for an event stored without one.</extracomment>
        <translation>*** VIDE ***</translation>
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
        <translation>Impossible de lire %1&#xa0;: %2, qui lit les calendriers et les carnets d’adresses, n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>%1 could not be read: reading it took too long.</source>
        <translation>Impossible de lire %1&#xa0;: la lecture a pris trop de temps.</translation>
    </message>
    <message>
        <source>%1 could not be read: the reader of calendars and address books ended without an answer.</source>
        <translation>Impossible de lire %1&#xa0;: le lecteur de calendriers et de carnets d’adresses s’est arrêté sans répondre.</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message numerus="yes">
        <source>%n reminders while you were away</source>
        <translation>
            <numerusform>%n rappel pendant votre absence</numerusform>
            <numerusform>%n rappels pendant votre absence</numerusform>
        </translation>
    </message>
    <message>
        <source>kelvara2-remind: %1 could not be started</source>
        <translation>kelvara2-remind&#xa0;: %1 n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>kelvara2-remind: the reminders&apos; state could not be saved, so a reminder may be shown again when the agent next starts: %1</source>
        <translation>kelvara2-remind&#xa0;: l’état des rappels n’a pas pu être enregistré, un rappel pourra donc réapparaître au prochain démarrage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>Today.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone (a birthday) that is today.</extracomment>
        <translation>Aujourd’hui.</translation>
    </message>
    <message>
        <source>Tomorrow.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone that is tomorrow.</extracomment>
        <translation>Demain.</translation>
    </message>
    <message>
        <source>Yesterday.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event of a day alone that was yesterday.</extracomment>
        <translation>Hier.</translation>
    </message>
    <message>
        <source>On %1.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone in the coming week; %1 is the name of its weekday in the locale of dates (&quot;Friday&quot;).</extracomment>
        <translation>Ce %1.</translation>
    </message>
    <message numerus="yes">
        <source>In %n days, on %1.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone a week or more ahead; %1 is its date (&quot;12 March&quot;).</extracomment>
        <translation>
            <numerusform>Dans %n jour, le %1.</numerusform>
            <numerusform>Dans %n jours, le %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago, on %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event of a day alone days gone; %1 is its date.</extracomment>
        <translation>
            <numerusform>Il y a %n jour, le %1.</numerusform>
            <numerusform>Il y a %n jours, le %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes, at %1.</source>
        <extracomment>A reminder&apos;s text for an event within the hour; %1 is its time of day (&quot;14:30&quot;).</extracomment>
        <translation>
            <numerusform>Dans %n minute, à %1.</numerusform>
            <numerusform>Dans %n minutes, à %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1.</source>
        <extracomment>A reminder&apos;s text for an event later today; %1 is its time of day.</extracomment>
        <translation>Aujourd’hui à %1.</translation>
    </message>
    <message>
        <source>Tomorrow at %1.</source>
        <extracomment>A reminder&apos;s text for an event tomorrow; %1 is its time of day.</extracomment>
        <translation>Demain à %1.</translation>
    </message>
    <message>
        <source>On %1 at %2.</source>
        <extracomment>A reminder&apos;s text for an event in the coming week; %1 is the name of its weekday in the locale of dates (&quot;Friday&quot;), %2 its time of day.</extracomment>
        <translation>Ce %1 à %2.</translation>
    </message>
    <message numerus="yes">
        <source>In %n days, on %1 at %2.</source>
        <extracomment>A reminder&apos;s text for an event a week or more ahead; %1 is its date (&quot;12 March&quot;), %2 its time of day.</extracomment>
        <translation>
            <numerusform>Dans %n jour, le %1 à %2.</numerusform>
            <numerusform>Dans %n jours, le %1 à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now (%1).</source>
        <extracomment>A reminder&apos;s text for an event that is now; %1 is its time of day (&quot;14:30&quot;).</extracomment>
        <translation>Maintenant (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago, at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event minutes gone; %1 is its time of day.</extracomment>
        <translation>
            <numerusform>Il y a %n minute, à %1.</numerusform>
            <numerusform>Il y a %n minutes, à %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Today, %n hours ago, at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event hours gone today; %1 is its time of day.</extracomment>
        <translation>
            <numerusform>Aujourd’hui, il y a %n heure, à %1.</numerusform>
            <numerusform>Aujourd’hui, il y a %n heures, à %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Yesterday at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event yesterday; %1 is its time of day.</extracomment>
        <translation>Hier à %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago, on %1 at %2.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event days gone; %1 is its date (&quot;12 March&quot;), %2 its time of day.</extracomment>
        <translation>
            <numerusform>Il y a %n jour, le %1 à %2.</numerusform>
            <numerusform>Il y a %n jours, le %1 à %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years since %1.</source>
        <extracomment>Beside a reminder&apos;s text, for a yearly event (a birthday, an anniversary) %n years after its first date; %1 is that date (&quot;14 March 1990&quot;).</extracomment>
        <translation>
            <numerusform>%n an depuis le %1.</numerusform>
            <numerusform>%n ans depuis le %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>At the time</source>
        <translation>À l’heure dite</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <translation>5 minutes avant</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <translation>15 minutes avant</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 heure avant</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 jour avant</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Aucun rappel</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minute avant</numerusform>
            <numerusform>%n minutes avant</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the notification of the reminders missed: %1 is the event&apos;s name, %2 when it is or was (&quot;Yesterday at 09:00.&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>At %1 on the day</source>
        <extracomment>A reminder of an event without a time of day (a birthday); %1 is the time it comes at on the event&apos;s day (&quot;09:00&quot;).</extracomment>
        <translation>À %1 le jour même</translation>
    </message>
    <message>
        <source>At %1 the day before</source>
        <extracomment>A reminder of an event without a time of day; %1 is the time it comes at the day before (&quot;09:00&quot;).</extracomment>
        <translation>À %1 la veille</translation>
    </message>
    <message numerus="yes">
        <source>At %1, %n days before</source>
        <extracomment>A reminder of an event without a time of day; %1 is the time it comes at, %n days before the event&apos;s day.</extracomment>
        <translation>
            <numerusform>À %1, %n jour avant</numerusform>
            <numerusform>À %1, %n jours avant</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repeats</name>
    <message>
        <source>every week</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Bin day (d, every week)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>chaque semaine</translation>
    </message>
    <message>
        <source>every month</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Rent (d, every month)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>chaque mois</translation>
    </message>
    <message>
        <source>every year</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Birthday (a, every year)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>chaque année</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>An event that does not come back. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>jamais</translation>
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
        <translation>Vos événements</translation>
    </message>
    <message>
        <source>No events yet: choose Add</source>
        <translation>Aucun événement&#xa0;: choisissez Ajouter</translation>
    </message>
    <message>
        <source>Current events</source>
        <translation>Vos événements</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Display box for:</source>
        <translation>Afficher pendant&#xa0;:</translation>
    </message>
    <message>
        <source>Display box for</source>
        <translation>Afficher la fenêtre pendant</translation>
    </message>
    <message>
        <source>Seconds the upcoming-events popup stays on the screen</source>
        <translation>Secondes pendant lesquelles la fenêtre des événements à venir reste à l’écran</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <extracomment>The key of the Edit button, whose caption shows no underlined letter; a letter of the translated caption that no other control of the window takes.</extracomment>
        <translation>Alt+M</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds.</source>
        <extracomment>How long the popup stays; English says &quot;seconds&quot; for one too.</extracomment>
        <translation>
            <numerusform>%n seconde.</numerusform>
            <numerusform>%n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Event (Number: %1)</source>
        <translation>Ajouter un événement (n°&#xa0;%1)</translation>
    </message>
    <message>
        <source>The event was changed or removed by another program while you edited it, so your change was not saved. The list now shows the events as they are stored.</source>
        <translation>Un autre programme a modifié ou supprimé l’événement pendant que vous le modifiiez&#xa0;: votre modification n’a donc pas été enregistrée. La liste montre maintenant les événements tels qu’ils sont enregistrés.</translation>
    </message>
    <message>
        <source>Clicking Yes will remove this entry from the events list.</source>
        <translation>Cliquer sur Oui supprimera cette entrée de la liste des événements.</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Supprimer l’entrée</translation>
    </message>
    <message>
        <source>Removes %1 on %2</source>
        <translation>Supprime %1 du %2</translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile, so the event was not removed. The list now shows the events as they are stored.</source>
        <translation>Entre-temps, un autre programme a modifié la liste&#xa0;: l’événement n’a donc pas été supprimé. La liste montre maintenant les événements tels qu’ils sont enregistrés.</translation>
    </message>
    <message>
        <source>Import from a Calendar or an Address Book</source>
        <translation>Importer d’un calendrier ou d’un carnet d’adresses</translation>
    </message>
    <message>
        <source>Calendars and address books (*.ics *.ical *.ifb *.vcs *.vcf *.vcard);;All files (*)</source>
        <translation>Calendriers et carnets d’adresses (*.ics *.ical *.ifb *.vcs *.vcf *.vcard);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importer des événements</translation>
    </message>
    <message>
        <source>%1 holds no events, birthdays or anniversaries to import.</source>
        <translation>%1 ne contient aucun événement ni anniversaire à importer.</translation>
    </message>
    <message>
        <source>Kelvara 2, a countdown reminder by TorvikApps.</source>
        <translation>Kelvara 2, le compte à rebours de vos événements, par TorvikApps.</translation>
    </message>
    <message>
        <source>The list is full: remove an event before adding another.</source>
        <translation>La liste est pleine&#xa0;: supprimez un événement avant d’en ajouter un autre.</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Oups</translation>
    </message>
    <message>
        <source>The change could not be saved: Kelvara 2 cannot write its settings file.</source>
        <translation>La modification n’a pas pu être enregistrée&#xa0;: Kelvara 2 ne peut pas écrire son fichier de réglages.</translation>
    </message>
    <message>
        <source>Curses</source>
        <translation>Zut</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Lecture du fichier</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>Shown while a calendar or an address book is read for the import; %1 is its file name.</extracomment>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Set update speed</source>
        <translation>Vitesse d’actualisation</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Intervalle d’actualisation</translation>
    </message>
    <message>
        <source>Milliseconds between two updates of the countdown</source>
        <translation>Millisecondes entre deux actualisations du compte à rebours</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Every %n milliseconds.</source>
        <extracomment>English says &quot;milliseconds&quot; for one too.</extracomment>
        <translation>
            <numerusform>Intervalle&#xa0;: %n milliseconde.</numerusform>
            <numerusform>Intervalle&#xa0;: %n millisecondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VcardImport</name>
    <message>
        <source>This file is not an address book: it does not begin with a contact (BEGIN:VCARD).</source>
        <translation>Ce fichier n’est pas un carnet d’adresses&#xa0;: il ne commence pas par un contact (BEGIN:VCARD).</translation>
    </message>
    <message>
        <source>This file is not an address book: it holds binary data.</source>
        <translation>Ce fichier n’est pas un carnet d’adresses&#xa0;: il contient des données binaires.</translation>
    </message>
    <message numerus="yes">
        <source>This address book is larger than %n MB, more than can be read.</source>
        <translation>
            <numerusform>Ce carnet d’adresses fait plus de %n Mo, plus que ce qui peut être lu.</numerusform>
            <numerusform>Ce carnet d’adresses fait plus de %n Mo, plus que ce qui peut être lu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has a line longer than %n MB, more than can be read.</source>
        <translation>
            <numerusform>Ce carnet d’adresses a une ligne de plus de %n Mo, plus que ce qui peut être lu.</numerusform>
            <numerusform>Ce carnet d’adresses a une ligne de plus de %n Mo, plus que ce qui peut être lu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book holds more than %n contacts, more than can be read.</source>
        <translation>
            <numerusform>Ce carnet d’adresses contient plus de %n contact, plus que ce qui peut être lu.</numerusform>
            <numerusform>Ce carnet d’adresses contient plus de %n contacts, plus que ce qui peut être lu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has contacts within contacts more than %n deep, deeper than can be read.</source>
        <translation>
            <numerusform>Ce carnet d’adresses imbrique des contacts sur plus de %n niveau, plus profondément que ce qui peut être lu.</numerusform>
            <numerusform>Ce carnet d’adresses imbrique des contacts sur plus de %n niveaux, plus profondément que ce qui peut être lu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unnamed contact</source>
        <translation>Contact sans nom</translation>
    </message>
    <message>
        <source>%1&apos;s birthday</source>
        <extracomment>An event imported from an address book; %1 is the contact&apos;s name.</extracomment>
        <translation>Anniversaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1&apos;s anniversary</source>
        <extracomment>An event imported from an address book; %1 is the contact&apos;s name.</extracomment>
        <translation>Anniversaire de mariage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its date cannot be read.</source>
        <translation>Sa date ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>kelvara2</name>
    <message>
        <source>kelvara2: no display to show a window on: neither DISPLAY (an X server) nor WAYLAND_DISPLAY (a Wayland compositor) is set</source>
        <translation>kelvara2&#xa0;: aucun affichage où montrer une fenêtre&#xa0;: ni DISPLAY (un serveur X) ni WAYLAND_DISPLAY (un compositeur Wayland) n’est défini</translation>
    </message>
    <message>
        <source>kelvara2: cannot open the display (DISPLAY=%1, WAYLAND_DISPLAY=%2)
</source>
        <translation>kelvara2&#xa0;: impossible d’ouvrir l’affichage (DISPLAY=%1, WAYLAND_DISPLAY=%2)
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
        <translation>Utilisation&#xa0;: kelvara2 [/s | /c [--event-uid=UID] [--event-number=N] [--event-name=NAME]]
Le compte à rebours personnel de vos événements.

  kelvara2       une fenêtre&#xa0;: le temps restant avant chaque événement, en bas à droite
                 de l’écran&#xa0;; elle se ferme après quelques secondes (pour la connexion)
  kelvara2 /s    la configuration&#xa0;: ajouter, modifier, supprimer les événements, et les
                 importer d’un agenda ou d’un carnet d’adresses (ou /S)
  kelvara2 /c    le compte à rebours d’un événement en plein écran (ou /C)
  kelvara2 /c --event-uid=UID --event-number=N --event-name=NAME
                 le compte à rebours ouvert sur cet événement, par son identité, sinon
                 par son numéro et son nom (ce que lance «&#xa0;Ouvrir&#xa0;» d’un rappel&#xa0;;
                 chacun peut manquer)
  kelvara2 --help, --version

Tout autre argument affiche les événements à venir.
Dans un terminal, kelvara2-list affiche les comptes à rebours et kelvara2-events
ajoute, supprime et importe des événements.
Les événements sont enregistrés dans %1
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
        <translation>Utilisation&#xa0;: kelvara2-fullscreen
Lance le compte à rebours plein écran d’un événement de Kelvara 2
(kelvara2 /c)&#xa0;: affiche une note «&#xa0;Veuillez patienter&#xa0;», lance kelvara2 depuis
son propre dossier, sinon depuis le PATH, puis se termine.

  --help      afficher ce texte
  --version   afficher la version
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
        <translation>Utilisation&#xa0;: kelvara2-list [--json | --ics]
Affiche le temps restant avant chacun de vos événements Kelvara 2, une
ligne par événement, comme la fenêtre qui s’ouvre à la connexion.
  --json      afficher plutôt les événements en un tableau JSON
  --ics       afficher plutôt les événements en un fichier iCalendar
  --help      afficher ce texte
  --version   afficher la version
</translation>
    </message>
    <message>
        <source>kelvara2-list: &quot;%1&quot; has no date that can be read, so it is left out of the calendar.
</source>
        <translation>kelvara2-list&#xa0;: «&#xa0;%1&#xa0;» n’a pas de date lisible&#xa0;; il est donc laissé hors du calendrier.
</translation>
    </message>
    <message>
        <source>kelvara2-list: cannot write the listing: %1
</source>
        <translation>kelvara2-list&#xa0;: impossible d’écrire la liste&#xa0;: %1
</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;</source>
        <translation>argument inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 et %2 ne peuvent pas être utilisés ensemble</translation>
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
        <translation>Utilisation&#xa0;: kelvara2-remind [--help | --version]
Affiche une notification de bureau à l’heure d’un rappel de vos événements Kelvara 2.
Prévu pour démarrer à la connexion&#xa0;: un seul tourne par session, et il s’arrête
de lui-même tant qu’aucun événement n’a de rappel.

  --help      afficher ce texte
  --version   afficher la version

Les événements sont enregistrés dans %1
</translation>
    </message>
    <message>
        <source>kelvara2-remind: no session bus: %1
</source>
        <translation>kelvara2-remind&#xa0;: pas de bus de session&#xa0;: %1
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
        <translation>Utilisation&#xa0;: kelvara2-setup
Lance la fenêtre de configuration de Kelvara 2, où l’on ajoute, modifie et supprime
les événements (kelvara2 /s)&#xa0;: affiche une note «&#xa0;Veuillez patienter&#xa0;»,
lance kelvara2 depuis son propre dossier, sinon depuis le PATH, puis se termine.

  --help      afficher ce texte
  --version   afficher la version
</translation>
    </message>
</context>
<context>
    <name>launcher::LaunchNote</name>
    <message>
        <source>Starting Kelvara 2 Full Screen...</source>
        <translation>Lancement de Kelvara 2 plein écran…</translation>
    </message>
    <message>
        <source>Create a shortcut and point it at the kelvara2 file. Put &apos;/C&apos; on the command line.</source>
        <translation>Créez un raccourci qui pointe vers le fichier kelvara2. Ajoutez &apos;/C&apos; à la ligne de commande.</translation>
    </message>
    <message>
        <source>Starting Kelvara 2 Setup...</source>
        <translation>Lancement de la configuration…</translation>
    </message>
    <message>
        <source>Create a shortcut and point it at the kelvara2 file. Put &apos;/S&apos; on the command line.</source>
        <translation>Créez un raccourci qui pointe vers le fichier kelvara2. Ajoutez &apos;/S&apos; à la ligne de commande.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>An error has occured.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>Curses</source>
        <translation>Zut</translation>
    </message>
    <message>
        <source>Cannot find &apos;%1&apos;. Make sure this file is in the same directory as this program. Would you like help on starting Setup manually?</source>
        <translation>Impossible de trouver «&#xa0;%1&#xa0;». Vérifiez que ce fichier se trouve dans le même dossier que ce programme. Voulez-vous de l’aide pour lancer la configuration vous-même&#xa0;?</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Houlà</translation>
    </message>
    <message>
        <source>Creating manual setup icon</source>
        <translation>Créer un raccourci à la main</translation>
    </message>
</context>
</TS>
