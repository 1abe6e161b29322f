<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CalendarImport</name>
    <message numerus="yes">
        <source>This calendar has a line longer than %n kilobytes, which no calendar of events needs.</source>
        <translation>
            <numerusform>Este calendario tiene una línea de más de %n kilobyte, algo que ningún calendario de eventos necesita.</numerusform>
            <numerusform>Este calendario tiene una línea de más de %n kilobytes, algo que ningún calendario de eventos necesita.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar has more than %n lines, more than a calendar of events has.</source>
        <translation>
            <numerusform>Este calendario tiene más de %n línea, más de las que tiene un calendario de eventos.</numerusform>
            <numerusform>Este calendario tiene más de %n líneas, más de las que tiene un calendario de eventos.</numerusform>
        </translation>
    </message>
    <message>
        <source>This calendar nests its components within each other more deeply than any calendar does.</source>
        <translation>Este calendario anida sus componentes unos dentro de otros a más profundidad que cualquier calendario.</translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n components, more than a calendar of events has.</source>
        <translation>
            <numerusform>Este calendario contiene más de %n componente, más de los que tiene un calendario de eventos.</numerusform>
            <numerusform>Este calendario contiene más de %n componentes, más de los que tiene un calendario de eventos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This calendar holds more than %n events, more than can be imported at once.</source>
        <translation>
            <numerusform>Este calendario contiene más de %n evento, más de los que se pueden importar de una vez.</numerusform>
            <numerusform>Este calendario contiene más de %n eventos, más de los que se pueden importar de una vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>This file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Este archivo no es un archivo iCalendar: no empieza por BEGIN:VCALENDAR.</translation>
    </message>
    <message numerus="yes">
        <source>This file is larger than %n megabytes, more than a calendar of events holds.</source>
        <translation>
            <numerusform>Este archivo ocupa más de %n megabyte, más de lo que ocupa un calendario de eventos.</numerusform>
            <numerusform>Este archivo ocupa más de %n megabytes, más de lo que ocupa un calendario de eventos.</numerusform>
        </translation>
    </message>
    <message>
        <source>This file holds binary data, not the text of a calendar.</source>
        <translation>Este archivo contiene datos binarios, no el texto de un calendario.</translation>
    </message>
    <message>
        <source>Calendar event</source>
        <translation>Evento del calendario</translation>
    </message>
    <message>
        <source>This file could not be read as a calendar.</source>
        <translation>Este archivo no se ha podido leer como calendario.</translation>
    </message>
    <message>
        <source>This calendar holds a time zone whose rules no time zone has.</source>
        <translation>Este calendario contiene una zona horaria cuyas reglas no corresponden a ninguna zona horaria.</translation>
    </message>
    <message>
        <source>Event %1 of the file</source>
        <extracomment>Stands for an event without a name that cannot be imported; %1 is its place in the file.</extracomment>
        <translation>Evento %1 del archivo</translation>
    </message>
    <message>
        <source>It has no start.</source>
        <translation>No tiene inicio.</translation>
    </message>
    <message>
        <source>Its time zone takes too long to work out.</source>
        <translation>Averiguar su zona horaria lleva demasiado tiempo.</translation>
    </message>
    <message>
        <source>Its start cannot be read.</source>
        <translation>Su inicio no se puede leer.</translation>
    </message>
    <message>
        <source>Working out its next date would take too long.</source>
        <translation>Averiguar su próxima fecha llevaría demasiado tiempo.</translation>
    </message>
    <message>
        <source>Its repeat rule gives no date within a hundred years.</source>
        <translation>Su regla de repetición no da ninguna fecha en cien años.</translation>
    </message>
    <message>
        <source>It changes one date of a repeating event the file does not hold.</source>
        <translation>Cambia una fecha de un evento que se repite y que el archivo no contiene.</translation>
    </message>
    <message>
        <source>It is cancelled.</source>
        <translation>Está cancelado.</translation>
    </message>
</context>
<context>
    <name>CountdownTexts</name>
    <message numerus="yes">
        <source> hours</source>
        <extracomment>Under the number of hours on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> hora</numerusform>
            <numerusform> horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <extracomment>Under the number of minutes on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> minuto</numerusform>
            <numerusform> minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <extracomment>Under the number of seconds on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> segundo</numerusform>
            <numerusform> segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <extracomment>Under the number of days on the full-screen countdown.</extracomment>
        <translation>
            <numerusform> día</numerusform>
            <numerusform> días</numerusform>
        </translation>
    </message>
    <message>
        <source>has no valid date</source>
        <translation>no tiene una fecha válida</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>Above the number of an event to come; %1 is the event&apos;s name.</extracomment>
        <translation>%1 dentro de</translation>
    </message>
    <message>
        <source>%1 happened %2 ago.</source>
        <extracomment>The line of an event gone on the full-screen countdown; %1 is the event&apos;s name and %2 its number and unit, which stand on lines of their own: what comes before %2 is shown above them, what follows it below them (nothing, where the language says it all before the number).</extracomment>
        <translation>%1 fue hace %2</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>Please wait...</source>
        <translation>Por favor, espere...</translation>
    </message>
    <message>
        <source>Initalizing</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Just a sec...</source>
        <translation>Un momento...</translation>
    </message>
    <message>
        <source>Opens the menu of options</source>
        <translation>Abre el menú de opciones</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Display time remaning</source>
        <translation>Mostrar el tiempo restante</translation>
    </message>
    <message>
        <source>In Days</source>
        <translation>En días</translation>
    </message>
    <message>
        <source>In Hours</source>
        <translation>En horas</translation>
    </message>
    <message>
        <source>In Minutes</source>
        <translation>En minutos</translation>
    </message>
    <message>
        <source>In Seconds</source>
        <translation>En segundos</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automáticamente</translation>
    </message>
    <message>
        <source>Set Delay</source>
        <translation>Ajustar retardo</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kelvara 2 Full-Screen Countdown</source>
        <translation>Cuenta atrás a pantalla completa de Kelvara 2</translation>
    </message>
    <message>
        <source>[Paused] Kelvara 2 Full-Screen Countdown</source>
        <translation>[En pausa] Cuenta atrás a pantalla completa de Kelvara 2</translation>
    </message>
    <message>
        <source>&gt; Click on the check mark for options.<byte value="xd"/>&gt; Choose an event from the drop-down list box.<byte value="xd"/>&gt; Click on the background to quit.</source>
        <translation>&gt; Haga clic en la marca de verificación para ver las opciones.<byte value="xd"/>&gt; Elija un evento en la lista desplegable.<byte value="xd"/>&gt; Haga clic en el fondo para salir.</translation>
    </message>
    <message>
        <source>Kelvara 2 Full-Screen</source>
        <translation>Kelvara 2 a pantalla completa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Snooze 10 minutes</source>
        <translation>Posponer 10 minutos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>the notification could not be shown: %1</source>
        <translation>no se pudo mostrar la notificación: %1</translation>
    </message>
    <message>
        <source>Snooze 1 hour</source>
        <translation>Posponer 1 hora</translation>
    </message>
</context>
<context>
    <name>DateAdvice</name>
    <message>
        <source>You have not entered a valid date. Try using the MM/DD/YY(YY) format.</source>
        <translation>No ha escrito una fecha válida. Pruebe con el formato MM/DD/AA(AA).</translation>
    </message>
    <message>
        <source>You have not entered a valid date. Try using the YY(YY)/MM/DD format.</source>
        <translation>No ha escrito una fecha válida. Pruebe con el formato AA(AA)/MM/DD.</translation>
    </message>
    <message>
        <source>You have not entered a valid date. Try using the DD/MM/YY(YY) format.</source>
        <translation>No ha escrito una fecha válida. Pruebe con el formato DD/MM/AA(AA).</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Add/Edit Event</source>
        <translation>Añadir/editar evento</translation>
    </message>
    <message>
        <source>Date/Time:</source>
        <translation>Fecha/hora:</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Display as</source>
        <translation>Mostrar en</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>&amp;Repeats</source>
        <translation>&amp;Repetición</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Remind &amp;me</source>
        <translation>Re&amp;cordatorio</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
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
        <source>That date has already gone!</source>
        <translation>¡Esa fecha ya ha pasado!</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>¡Vaya!</translation>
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
        <translation>Uso: kelvara2-events add NAME DATE [--unit d|h|n|s|a]
                         [--repeats never|weekly|monthly|yearly]
                         [--remind MINUTES]
     kelvara2-events remove N
     kelvara2-events import FILE [--all | --select LIST | --json]
Añade un evento a sus eventos de Kelvara 2, o quita el evento N, con las
reglas del diálogo de eventos de la ventana de configuración. DATE se lee
como lo hace el diálogo, según las convenciones de su configuración regional.
import muestra, numerados, los eventos de un calendario (.ics) o de una
libreta de direcciones (.vcf), y guarda los elegidos de una sola vez.
  --unit      cuenta en días (d, lo predeterminado), horas (h), minutos (n),
              segundos (s) o en la unidad que mejor convenga (a)
  --repeats   cada cuánto vuelve el evento (never, lo predeterminado)
  --remind    avisa MINUTES antes del evento (0: en el momento)
  --all       importa todos los eventos que la lista aún no tiene
  --select    importa los eventos cuyos números indica LIST, como 1,3-5
  --json      muestra como JSON lo que contiene el archivo, sin guardar nada
  --help      muestra este texto
  --version   muestra la versión
</translation>
    </message>
    <message>
        <source>reminder at the time</source>
        <translation>recordatorio en el momento</translation>
    </message>
    <message numerus="yes">
        <source>reminder %n minutes before</source>
        <translation>
            <numerusform>recordatorio %n minuto antes</numerusform>
            <numerusform>recordatorio %n minutos antes</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconocido &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The name is longer than %n characters, the most an event&apos;s name may have.</source>
        <translation>
            <numerusform>El nombre tiene más de %n carácter, el máximo que admite el nombre de un evento.</numerusform>
            <numerusform>El nombre tiene más de %n caracteres, el máximo que admite el nombre de un evento.</numerusform>
        </translation>
    </message>
    <message>
        <source>That date has already gone!</source>
        <translation>¡Esa fecha ya ha pasado!</translation>
    </message>
    <message>
        <source>The list is full: remove an event before adding another.</source>
        <translation>La lista está llena: quite un evento antes de añadir otro.</translation>
    </message>
    <message>
        <source>Added event %1: %2
</source>
        <translation>Evento %1 añadido: %2
</translation>
    </message>
    <message>
        <source>remove takes the number of one event</source>
        <translation>remove necesita el número de un evento</translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile, so event %1 was not removed. Nothing was written.</source>
        <translation>Otro programa cambió la lista entretanto, así que el evento %1 no se ha quitado. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Removed event %1: %2
</source>
        <translation>Evento %1 quitado: %2
</translation>
    </message>
    <message>
        <source>import takes one file, and --all, --select LIST or --json</source>
        <translation>import necesita un archivo, y --all, --select LIST o --json</translation>
    </message>
    <message>
        <source>%1 holds no events, birthdays or anniversaries to import.</source>
        <translation>%1 no contiene eventos, cumpleaños ni aniversarios que importar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not select events 1 to %2, as 1,3-5 would.</source>
        <translation>&quot;%1&quot; no selecciona eventos del 1 al %2, como haría 1,3-5.</translation>
    </message>
    <message>
        <source>Nothing to import: the list holds every event of the file.
</source>
        <translation>No hay nada que importar: la lista ya tiene todos los eventos del archivo.
</translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n. Places left in the list: %1. Nothing was imported.</source>
        <translation>
            <numerusform>Elegido: %n. Espacios libres en la lista: %1. No se ha importado nada.</numerusform>
            <numerusform>Elegidos: %n. Espacios libres en la lista: %1. No se ha importado nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>ya está en la lista</translation>
    </message>
    <message>
        <source>next time only: its repeat cannot be kept</source>
        <translation>solo la próxima vez: no se puede mantener su repetición</translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n. Import with --all, or with --select and the numbers above.
</source>
        <translation>
            <numerusform>Espacio libre en la lista: %n. Importe con --all, o con --select y los números de arriba.
</numerusform>
            <numerusform>Espacios libres en la lista: %n. Importe con --all, o con --select y los números de arriba.
</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no event %1: the list is empty.</source>
        <translation>No existe el evento %1: la lista está vacía.</translation>
    </message>
    <message>
        <source>There is no event %1: the list holds event 1 only.</source>
        <translation>No existe el evento %1: la lista solo tiene el evento 1.</translation>
    </message>
    <message>
        <source>There is no event %1: the events are numbered 1 to %2.</source>
        <translation>No existe el evento %1: los eventos van numerados del 1 al %2.</translation>
    </message>
    <message>
        <source>add takes a name and a date</source>
        <translation>add necesita un nombre y una fecha</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;</source>
        <translation>%1 no puede ser &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Nothing was changed: Kelvara 2 cannot write its settings file.</source>
        <translation>No se ha cambiado nada: Kelvara 2 no puede escribir su archivo de configuración.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 y %2 no pueden usarse juntos</translation>
    </message>
    <message>
        <source>Left out &quot;%1&quot;: %2</source>
        <extracomment>%1 is the name of an event of a calendar or an address book, %2 why it cannot be imported.</extracomment>
        <translation>Se omite «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Already in the list</source>
        <translation>Ya está en la lista</translation>
    </message>
    <message>
        <source>Next time only: it repeats in a way Kelvara 2 cannot</source>
        <translation>Solo la próxima vez: se repite de un modo que Kelvara 2 no admite</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importar eventos</translation>
    </message>
    <message>
        <source>Events in %1:</source>
        <translation>Eventos en %1:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Events to import</source>
        <translation>Eventos para importar</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The list is full: remove events before importing more.</source>
        <translation>La lista está llena: quite eventos antes de importar más.</translation>
    </message>
    <message numerus="yes">
        <source>Places left in the list: %n.</source>
        <translation>
            <numerusform>Espacio libre en la lista: %n.</numerusform>
            <numerusform>Espacios libres en la lista: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n, more than fit.</source>
        <translation>
            <numerusform>Elegido: %n, más de los que caben.</numerusform>
            <numerusform>Elegidos: %n, más de los que caben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %n.</source>
        <translation>
            <numerusform>Elegido: %n.</numerusform>
            <numerusform>Elegidos: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message numerus="yes">
        <source>%n events of the file cannot be imported:</source>
        <translation>
            <numerusform>%n evento del archivo no se puede importar:</numerusform>
            <numerusform>%n eventos del archivo no se pueden importar:</numerusform>
        </translation>
    </message>
    <message>
        <source>Events that cannot be imported</source>
        <translation>Eventos que no se pueden importar</translation>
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
        <translation>No se ha podido leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported.</source>
        <translation>%1 no es un archivo que se pueda importar.</translation>
    </message>
    <message>
        <source>%1 is too large for a calendar or an address book: it holds %2 MB, and at most %3 MB are read.</source>
        <translation>%1 es demasiado grande para un calendario o una libreta de direcciones: ocupa %2 MB, y se leen como máximo %3 MB.</translation>
    </message>
    <message>
        <source>%1 grew while it was read: try again once it is written.</source>
        <translation>%1 creció mientras se leía: vuelva a intentarlo cuando se haya terminado de escribir.</translation>
    </message>
    <message>
        <source>%1 is neither a calendar (iCalendar, .ics) nor an address book (vCard, .vcf).</source>
        <translation>%1 no es ni un calendario (iCalendar, .ics) ni una libreta de direcciones (vCard, .vcf).</translation>
    </message>
</context>
<context>
    <name>PopupLines</name>
    <message numerus="yes">
        <source>%1 in %2 hours  .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 dentro de %2 hora.</numerusform>
            <numerusform>%1 dentro de %2 horas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 dentro de %2 minuto.</numerusform>
            <numerusform>%1 dentro de %2 minutos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 seconds.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 dentro de %2 segundo.</numerusform>
            <numerusform>%1 dentro de %2 segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 days   .</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 dentro de %2 día.</numerusform>
            <numerusform>%1 dentro de %2 días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 hours   ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of hours with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 fue hace %2 hora.</numerusform>
            <numerusform>%1 fue hace %2 horas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 minutes ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of minutes with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 fue hace %2 minuto.</numerusform>
            <numerusform>%1 fue hace %2 minutos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 seconds ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of seconds with its digits grouped.</extracomment>
        <translation>
            <numerusform>%1 fue hace %2 segundo.</numerusform>
            <numerusform>%1 fue hace %2 segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 happened %2 days    ago.</source>
        <extracomment>%1 is the event&apos;s name, %2 the number of days with its digits grouped; the English blanks line the units up and are not needed in other languages.</extracomment>
        <translation>
            <numerusform>%1 fue hace %2 día.</numerusform>
            <numerusform>%1 fue hace %2 días.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no valid date.</source>
        <extracomment>%1 is the event&apos;s name.</extracomment>
        <translation>%1 no tiene una fecha válida.</translation>
    </message>
    <message>
        <source>%1 today.</source>
        <extracomment>%1 is the event&apos;s name.</extracomment>
        <translation>%1 es hoy.</translation>
    </message>
</context>
<context>
    <name>PopupWindow</name>
    <message>
        <source>Upcoming Events</source>
        <translation>Próximos eventos</translation>
    </message>
    <message>
        <source>&amp;Hold and Update</source>
        <translation>&amp;Mantener y actualizar</translation>
    </message>
    <message>
        <source>&amp;Close Now</source>
        <translation>&amp;Cerrar ya</translation>
    </message>
    <message>
        <source>Kelvara 2 upcoming events</source>
        <translation>Próximos eventos de Kelvara 2</translation>
    </message>
    <message>
        <source>Reminder of the stored events and their countdowns</source>
        <translation>Recordatorio de los eventos guardados y sus cuentas atrás</translation>
    </message>
    <message>
        <source>Upcoming events</source>
        <translation>Próximos eventos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>ProductText</name>
    <message>
        <source> - No entry - </source>
        <extracomment>The name shown for an event stored without one.</extracomment>
        <translation> - Sin nombre - </translation>
    </message>
    <message>
        <source>*** BLANK ***</source>
        <extracomment>The name the setup window shows for an event stored without one.</extracomment>
        <translation>*** EN BLANCO ***</translation>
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
        <translation>No se ha podido leer %1: no se ha podido iniciar %2, que lee calendarios y libretas de direcciones.</translation>
    </message>
    <message>
        <source>%1 could not be read: reading it took too long.</source>
        <translation>No se ha podido leer %1: la lectura tardó demasiado.</translation>
    </message>
    <message>
        <source>%1 could not be read: the reader of calendars and address books ended without an answer.</source>
        <translation>No se ha podido leer %1: el lector de calendarios y libretas de direcciones terminó sin dar respuesta.</translation>
    </message>
</context>
<context>
    <name>ReminderAgent</name>
    <message numerus="yes">
        <source>%n reminders while you were away</source>
        <translation>
            <numerusform>%n recordatorio mientras estaba ausente</numerusform>
            <numerusform>%n recordatorios mientras estaba ausente</numerusform>
        </translation>
    </message>
    <message>
        <source>kelvara2-remind: %1 could not be started</source>
        <translation>kelvara2-remind: no se pudo iniciar %1</translation>
    </message>
    <message>
        <source>kelvara2-remind: the reminders&apos; state could not be saved, so a reminder may be shown again when the agent next starts: %1</source>
        <translation>kelvara2-remind: no se pudo guardar el estado de los avisos, así que un aviso puede volver a mostrarse la próxima vez que se inicie: %1</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>Today.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone (a birthday) that is today.</extracomment>
        <translation>Hoy.</translation>
    </message>
    <message>
        <source>Tomorrow.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone that is tomorrow.</extracomment>
        <translation>Mañana.</translation>
    </message>
    <message>
        <source>Yesterday.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event of a day alone that was yesterday.</extracomment>
        <translation>Ayer.</translation>
    </message>
    <message>
        <source>On %1.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone in the coming week; %1 is the name of its weekday in the locale of dates (&quot;Friday&quot;).</extracomment>
        <translation>El %1.</translation>
    </message>
    <message numerus="yes">
        <source>In %n days, on %1.</source>
        <extracomment>A reminder&apos;s text for an event of a day alone a week or more ahead; %1 is its date (&quot;12 March&quot;).</extracomment>
        <translation>
            <numerusform>Dentro de %n día, el %1.</numerusform>
            <numerusform>Dentro de %n días, el %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago, on %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event of a day alone days gone; %1 is its date.</extracomment>
        <translation>
            <numerusform>Hace %n día, el %1.</numerusform>
            <numerusform>Hace %n días, el %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes, at %1.</source>
        <extracomment>A reminder&apos;s text for an event within the hour; %1 is its time of day (&quot;14:30&quot;).</extracomment>
        <translation>
            <numerusform>Dentro de %n minuto, a las %1.</numerusform>
            <numerusform>Dentro de %n minutos, a las %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1.</source>
        <extracomment>A reminder&apos;s text for an event later today; %1 is its time of day.</extracomment>
        <translation>Hoy a las %1.</translation>
    </message>
    <message>
        <source>Tomorrow at %1.</source>
        <extracomment>A reminder&apos;s text for an event tomorrow; %1 is its time of day.</extracomment>
        <translation>Mañana a las %1.</translation>
    </message>
    <message>
        <source>On %1 at %2.</source>
        <extracomment>A reminder&apos;s text for an event in the coming week; %1 is the name of its weekday in the locale of dates (&quot;Friday&quot;), %2 its time of day.</extracomment>
        <translation>El %1 a las %2.</translation>
    </message>
    <message numerus="yes">
        <source>In %n days, on %1 at %2.</source>
        <extracomment>A reminder&apos;s text for an event a week or more ahead; %1 is its date (&quot;12 March&quot;), %2 its time of day.</extracomment>
        <translation>
            <numerusform>Dentro de %n día, el %1 a las %2.</numerusform>
            <numerusform>Dentro de %n días, el %1 a las %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now (%1).</source>
        <extracomment>A reminder&apos;s text for an event that is now; %1 is its time of day (&quot;14:30&quot;).</extracomment>
        <translation>Ahora (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago, at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event minutes gone; %1 is its time of day.</extracomment>
        <translation>
            <numerusform>Hace %n minuto, a las %1.</numerusform>
            <numerusform>Hace %n minutos, a las %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Today, %n hours ago, at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event hours gone today; %1 is its time of day.</extracomment>
        <translation>
            <numerusform>Hoy, hace %n hora, a las %1.</numerusform>
            <numerusform>Hoy, hace %n horas, a las %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Yesterday at %1.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event yesterday; %1 is its time of day.</extracomment>
        <translation>Ayer a las %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago, on %1 at %2.</source>
        <extracomment>A reminder&apos;s text, shown late, for an event days gone; %1 is its date (&quot;12 March&quot;), %2 its time of day.</extracomment>
        <translation>
            <numerusform>Hace %n día, el %1 a las %2.</numerusform>
            <numerusform>Hace %n días, el %1 a las %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years since %1.</source>
        <extracomment>Beside a reminder&apos;s text, for a yearly event (a birthday, an anniversary) %n years after its first date; %1 is that date (&quot;14 March 1990&quot;).</extracomment>
        <translation>
            <numerusform>%n año desde el %1.</numerusform>
            <numerusform>%n años desde el %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>At the time</source>
        <translation>En el momento</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <translation>5 minutos antes</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <translation>15 minutos antes</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 hora antes</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 día antes</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Sin recordatorio</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuto antes</numerusform>
            <numerusform>%n minutos antes</numerusform>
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
        <translation>A las %1 del mismo día</translation>
    </message>
    <message>
        <source>At %1 the day before</source>
        <extracomment>A reminder of an event without a time of day; %1 is the time it comes at the day before (&quot;09:00&quot;).</extracomment>
        <translation>A las %1 del día anterior</translation>
    </message>
    <message numerus="yes">
        <source>At %1, %n days before</source>
        <extracomment>A reminder of an event without a time of day; %1 is the time it comes at, %n days before the event&apos;s day.</extracomment>
        <translation>
            <numerusform>A las %1, %n día antes</numerusform>
            <numerusform>A las %1, %n días antes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repeats</name>
    <message>
        <source>every week</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Bin day (d, every week)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>cada semana</translation>
    </message>
    <message>
        <source>every month</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Rent (d, every month)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>cada mes</translation>
    </message>
    <message>
        <source>every year</source>
        <extracomment>How often an event comes back, within a sentence: &quot;Birthday (a, every year)&quot;. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>cada año</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>An event that does not come back. A list of repeats shows it with its first letter in capitals.</extracomment>
        <translation>nunca</translation>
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
        <translation>Eventos actuales</translation>
    </message>
    <message>
        <source>No events yet: choose Add</source>
        <translation>Aún no hay eventos: elija Añadir</translation>
    </message>
    <message>
        <source>Current events</source>
        <translation>Eventos actuales</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Display box for:</source>
        <translation>Mostrar durante:</translation>
    </message>
    <message>
        <source>Display box for</source>
        <translation>Mostrar la ventana durante</translation>
    </message>
    <message>
        <source>Seconds the upcoming-events popup stays on the screen</source>
        <translation>Segundos que la ventana de próximos eventos permanece en la pantalla</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <extracomment>The key of the Edit button, whose caption shows no underlined letter; a letter of the translated caption that no other control of the window takes.</extracomment>
        <translation>Alt+E</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds.</source>
        <extracomment>How long the popup stays; English says &quot;seconds&quot; for one too.</extracomment>
        <translation>
            <numerusform>%n segundo.</numerusform>
            <numerusform>%n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Event (Number: %1)</source>
        <translation>Añadir evento (número %1)</translation>
    </message>
    <message>
        <source>The event was changed or removed by another program while you edited it, so your change was not saved. The list now shows the events as they are stored.</source>
        <translation>Otro programa cambió o quitó el evento mientras usted lo editaba, así que su cambio no se ha guardado. La lista muestra ahora los eventos tal como están guardados.</translation>
    </message>
    <message>
        <source>Clicking Yes will remove this entry from the events list.</source>
        <translation>Si pulsa «Sí», esta entrada se quitará de la lista de eventos.</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Removes %1 on %2</source>
        <translation>Quita %1, con fecha %2</translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile, so the event was not removed. The list now shows the events as they are stored.</source>
        <translation>Otro programa cambió la lista entretanto, así que el evento no se ha quitado. La lista muestra ahora los eventos tal como están guardados.</translation>
    </message>
    <message>
        <source>Import from a Calendar or an Address Book</source>
        <translation>Importar de un calendario o una libreta de direcciones</translation>
    </message>
    <message>
        <source>Calendars and address books (*.ics *.ical *.ifb *.vcs *.vcf *.vcard);;All files (*)</source>
        <translation>Calendarios y libretas de direcciones (*.ics *.ical *.ifb *.vcs *.vcf *.vcard);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importar eventos</translation>
    </message>
    <message>
        <source>%1 holds no events, birthdays or anniversaries to import.</source>
        <translation>%1 no contiene eventos, cumpleaños ni aniversarios que importar.</translation>
    </message>
    <message>
        <source>Kelvara 2, a countdown reminder by TorvikApps.</source>
        <translation>Kelvara 2, un recordatorio con cuenta atrás de TorvikApps.</translation>
    </message>
    <message>
        <source>The list is full: remove an event before adding another.</source>
        <translation>La lista está llena: quite un evento antes de añadir otro.</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>The change could not be saved: Kelvara 2 cannot write its settings file.</source>
        <translation>No se ha podido guardar el cambio: Kelvara 2 no puede escribir su archivo de configuración.</translation>
    </message>
    <message>
        <source>Curses</source>
        <translation>¡Rayos!</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Leyendo el archivo</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>Shown while a calendar or an address book is read for the import; %1 is its file name.</extracomment>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Set update speed</source>
        <translation>Velocidad de actualización</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>Milliseconds between two updates of the countdown</source>
        <translation>Milisegundos entre dos actualizaciones de la cuenta atrás</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>Every %n milliseconds.</source>
        <extracomment>English says &quot;milliseconds&quot; for one too.</extracomment>
        <translation>
            <numerusform>Cada %n milisegundo.</numerusform>
            <numerusform>Cada %n milisegundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VcardImport</name>
    <message>
        <source>This file is not an address book: it does not begin with a contact (BEGIN:VCARD).</source>
        <translation>Este archivo no es una libreta de direcciones: no empieza por un contacto (BEGIN:VCARD).</translation>
    </message>
    <message>
        <source>This file is not an address book: it holds binary data.</source>
        <translation>Este archivo no es una libreta de direcciones: contiene datos binarios.</translation>
    </message>
    <message numerus="yes">
        <source>This address book is larger than %n MB, more than can be read.</source>
        <translation>
            <numerusform>Esta libreta de direcciones ocupa más de %n MB, más de lo que se puede leer.</numerusform>
            <numerusform>Esta libreta de direcciones ocupa más de %n MB, más de lo que se puede leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has a line longer than %n MB, more than can be read.</source>
        <translation>
            <numerusform>Esta libreta de direcciones tiene una línea de más de %n MB, más de lo que se puede leer.</numerusform>
            <numerusform>Esta libreta de direcciones tiene una línea de más de %n MB, más de lo que se puede leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book holds more than %n contacts, more than can be read.</source>
        <translation>
            <numerusform>Esta libreta de direcciones contiene más de %n contacto, más de los que se pueden leer.</numerusform>
            <numerusform>Esta libreta de direcciones contiene más de %n contactos, más de los que se pueden leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This address book has contacts within contacts more than %n deep, deeper than can be read.</source>
        <translation>
            <numerusform>Esta libreta de direcciones anida contactos dentro de contactos más de %n nivel, más de lo que se puede leer.</numerusform>
            <numerusform>Esta libreta de direcciones anida contactos dentro de contactos más de %n niveles, más de lo que se puede leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unnamed contact</source>
        <translation>Contacto sin nombre</translation>
    </message>
    <message>
        <source>%1&apos;s birthday</source>
        <extracomment>An event imported from an address book; %1 is the contact&apos;s name.</extracomment>
        <translation>Cumpleaños de %1</translation>
    </message>
    <message>
        <source>%1&apos;s anniversary</source>
        <extracomment>An event imported from an address book; %1 is the contact&apos;s name.</extracomment>
        <translation>Aniversario de %1</translation>
    </message>
    <message>
        <source>Its date cannot be read.</source>
        <translation>Su fecha no se puede leer.</translation>
    </message>
</context>
<context>
    <name>kelvara2</name>
    <message>
        <source>kelvara2: no display to show a window on: neither DISPLAY (an X server) nor WAYLAND_DISPLAY (a Wayland compositor) is set</source>
        <translation>kelvara2: no hay ninguna pantalla en la que mostrar una ventana: no está definida ni DISPLAY (un servidor X) ni WAYLAND_DISPLAY (un compositor Wayland)</translation>
    </message>
    <message>
        <source>kelvara2: cannot open the display (DISPLAY=%1, WAYLAND_DISPLAY=%2)
</source>
        <translation>kelvara2: no se puede abrir la pantalla (DISPLAY=%1, WAYLAND_DISPLAY=%2)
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
        <translation>Uso: kelvara2 [/s | /c [--event-uid=UID] [--event-number=N] [--event-name=NAME]]
Un recordatorio personal con cuenta atrás.

  kelvara2       la ventana emergente: cuánto falta para cada evento, abajo a la derecha
                 de la pantalla; se cierra a los pocos segundos (para el inicio de sesión)
  kelvara2 /s    la ventana de configuración: añade, edita y quita eventos, y los importa
                 de un calendario o una libreta de direcciones (también /S)
  kelvara2 /c    la cuenta atrás a pantalla completa de un evento (también /C)
  kelvara2 /c --event-uid=UID --event-number=N --event-name=NAME
                 la cuenta atrás abierta en ese evento, por su identidad, si no por su
                 número y nombre (lo que abre «Abrir» en un recordatorio; cada uno puede
                 faltar)
  kelvara2 --help, --version

Cualquier otro argumento muestra la ventana emergente.
Desde una terminal, kelvara2-list muestra las cuentas atrás y kelvara2-events
añade, quita e importa eventos.
Los eventos se guardan en %1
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
        <translation>Uso: kelvara2-fullscreen
Abre la cuenta atrás a pantalla completa de un evento de Kelvara 2 (kelvara2 /c):
muestra un aviso «Por favor, espere», inicia kelvara2 desde su propia carpeta o,
si no, desde el PATH, y termina.

  --help      muestra este texto
  --version   muestra la versión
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
        <translation>Uso: kelvara2-list [--json | --ics]
Muestra cuánto falta para cada uno de sus eventos de Kelvara 2, una línea
por evento, tal como los muestra la ventana emergente al iniciar sesión.
  --json      muestra en su lugar una matriz JSON de los eventos
  --ics       muestra en su lugar los eventos como un archivo iCalendar
  --help      muestra este texto
  --version   muestra la versión
</translation>
    </message>
    <message>
        <source>kelvara2-list: &quot;%1&quot; has no date that can be read, so it is left out of the calendar.
</source>
        <translation>kelvara2-list: &quot;%1&quot; no tiene una fecha que se pueda leer, así que se deja fuera del calendario.
</translation>
    </message>
    <message>
        <source>kelvara2-list: cannot write the listing: %1
</source>
        <translation>kelvara2-list: no se puede escribir la lista: %1
</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;</source>
        <translation>argumento desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 y %2 no pueden usarse juntos</translation>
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
        <translation>Uso: kelvara2-remind [--help | --version]
Muestra una notificación del escritorio cuando llega un recordatorio de uno de sus
eventos de Kelvara 2. Pensado para arrancar al iniciar sesión: se ejecuta uno por sesión,
y termina solo si ningún evento tiene recordatorio.

  --help      muestra este texto
  --version   muestra la versión

Los eventos se guardan en %1
</translation>
    </message>
    <message>
        <source>kelvara2-remind: no session bus: %1
</source>
        <translation>kelvara2-remind: no hay bus de sesión: %1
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
        <translation>Uso: kelvara2-setup
Abre la ventana de configuración de Kelvara 2, donde se añaden, editan y quitan eventos
(kelvara2 /s): muestra un aviso «Por favor, espere», inicia kelvara2 desde su propia
carpeta o, si no, desde el PATH, y termina.

  --help      muestra este texto
  --version   muestra la versión
</translation>
    </message>
</context>
<context>
    <name>launcher::LaunchNote</name>
    <message>
        <source>Starting Kelvara 2 Full Screen...</source>
        <translation>Iniciando Kelvara 2 a pantalla completa...</translation>
    </message>
    <message>
        <source>Create a shortcut and point it at the kelvara2 file. Put &apos;/C&apos; on the command line.</source>
        <translation>Cree un acceso directo que apunte al archivo kelvara2. Ponga &apos;/C&apos; en la línea de comandos.</translation>
    </message>
    <message>
        <source>Starting Kelvara 2 Setup...</source>
        <translation>Iniciando la configuración de Kelvara 2...</translation>
    </message>
    <message>
        <source>Create a shortcut and point it at the kelvara2 file. Put &apos;/S&apos; on the command line.</source>
        <translation>Cree un acceso directo que apunte al archivo kelvara2. Ponga &apos;/S&apos; en la línea de comandos.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Por favor, espere...</translation>
    </message>
    <message>
        <source>An error has occured.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Curses</source>
        <translation>¡Rayos!</translation>
    </message>
    <message>
        <source>Cannot find &apos;%1&apos;. Make sure this file is in the same directory as this program. Would you like help on starting Setup manually?</source>
        <translation>No se encuentra &apos;%1&apos;. Asegúrese de que este archivo esté en la misma carpeta que este programa. ¿Quiere ayuda para iniciar la configuración a mano?</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>¡Uy!</translation>
    </message>
    <message>
        <source>Creating manual setup icon</source>
        <translation>Crear el acceso directo a mano</translation>
    </message>
</context>
</TS>
