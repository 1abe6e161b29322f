// SPDX-License-Identifier: MIT
#include "dates/datetextreader.h"

#include "dates/localmoment.h"

#include <QStringList>

#include <algorithm>

namespace {

enum class Field : quint8 {
    Day,
    Month,
    MonthName,
    Year,
    Weekday,
    Hour,
    Minute,
    Second,
    Marker, // am or pm
    Separator, // one of the numeric date's separators, the same each time
    Literal,
    Ordinal, // an English day's "st", "nd", "rd" or "th", optional
    YearPlace, // where a date without a year would have it, with the text that joins it
};

struct Piece
{
    Field field;
    qsizetype minDigits = 1;
    qsizetype maxDigits = 2;
    // Literals: whether each of their characters and words may be left out.
    bool lenient = false;
    QString text;
    // Literals: the text as the format writes it. Year places: the joiner so written.
    QString written;
    // Year places: the year comes before the rest of the date; its joiner is the numeric
    // date's separator rather than a literal.
    bool yearFirst = false;
    bool joinedBySeparator = false;

    friend bool operator==(const Piece &, const Piece &) = default;
};
using Form = QList<Piece>;

Piece fieldPiece(Field field)
{
    return { field, 0, 0, false, {}, {}, false, false };
}

Piece numberPiece(Field field, qsizetype minDigits, qsizetype maxDigits = 2)
{
    return { field, minDigits, maxDigits, false, {}, {}, false, false };
}

Piece literalPiece(const QString &text, bool lenient)
{
    return { Field::Literal, 0, 0, lenient, text, {}, false, false };
}

struct Name
{
    QString text;
    int value;
};

enum class Marker { None, Am, Pm };

struct Reading
{
    int day = 0;
    int month = 0;
    int year = -1;
    qsizetype yearDigits = 0;
    int weekday = 0;
    int hour = -1;
    int minute = 0;
    int second = 0;
    Marker marker = Marker::None;
    QStringView separator;
    // Where the year would go, in the compared text: the joiner typed spans the two.
    const Piece *yearPlace = nullptr;
    qsizetype yearStart = -1;
    qsizetype yearEnd = -1;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isCased(QChar c)
{
    return c.isLower() || c.isUpper() || c.isTitleCase();
}

bool isWordCharacter(QChar c)
{
    return c.isLetter() || c.isMark();
}

// Whether a name that ends at end stands as a word of its own: it is not cut inside a
// letter with its accents, nor followed by more letters of a script that puts blanks
// between words.
bool endsWord(QStringView text, qsizetype end)
{
    if (end >= text.size())
        return true;
    if (text[end].isMark())
        return false;
    return !(isCased(text[end - 1]) && isCased(text[end]));
}

qsizetype skipBlank(QStringView text, qsizetype pos)
{
    return pos < text.size() && text[pos] == u' ' ? pos + 1 : pos;
}

// Texts and the locale's names are compared in one form: lower case, ASCII digits, one
// blank for every run of blanks, compatibility forms folded (full-width digits and colons,
// no-break spaces), without invisible format marks (the right-to-left marks in Arabic
// dates) and without blanks at either end.
QString comparable(QStringView text)
{
    const bool ascii
        = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    QString folded;
    if (!ascii) {
        folded = text.toString().normalized(QString::NormalizationForm_KC);
        text = folded;
    }
    QString result;
    result.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            blank = !result.isEmpty();
            continue;
        }
        if (!ascii && c.category() == QChar::Other_Format)
            continue;
        if (blank)
            result += u' ';
        blank = false;
        if (!ascii && c.category() == QChar::Number_DecimalDigit)
            result += QChar(u'0' + c.digitValue());
        else
            result += c;
    }
    return std::move(result).toLower();
}

// Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
int expandYear(int year, qsizetype digits)
{
    if (digits != 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// --- Reading the locale's formats -----------------------------------------------------

// One field of a date or time format ("dd", "MMMM", "AP") or a run of literal text.
struct FormatToken
{
    QChar letter; // null for literal text
    qsizetype count = 0;
    QString literal;
};

QList<FormatToken> formatTokens(const QString &format)
{
    static const QString fieldLetters = QStringLiteral("dMyhHmszaAt");
    QList<FormatToken> tokens;
    const auto addLiteral = [&tokens](const QString &text) {
        if (!tokens.isEmpty() && tokens.last().letter.isNull())
            tokens.last().literal += text;
        else
            tokens.append({ QChar(), 0, text });
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            QString quoted;
            qsizetype j = i + 1;
            if (j < format.size() && format[j] == u'\'') {
                addLiteral(QStringLiteral("'"));
                i = j + 1;
                continue;
            }
            for (; j < format.size(); ++j) {
                if (format[j] != u'\'') {
                    quoted += format[j];
                } else if (j + 1 < format.size() && format[j + 1] == u'\'') {
                    quoted += u'\'';
                    ++j;
                } else {
                    break;
                }
            }
            addLiteral(quoted);
            i = j + 1;
            continue;
        }
        if (!fieldLetters.contains(c)) {
            addLiteral(QString(c));
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < format.size() && format[j] == c)
            ++j;
        const qsizetype count = j - i;
        if ((c == u'a' || c == u'A') && j < format.size()
            && (format[j] == u'p' || format[j] == u'P'))
            ++j;
        tokens.append({ c, count, {} });
        i = j;
    }
    return tokens;
}

bool isRequired(Field field)
{
    return field != Field::Weekday && field != Field::Marker && field != Field::Literal
        && field != Field::Ordinal && field != Field::YearPlace;
}

// Literals at either end of a form, and every literal of a form with a month name (which
// marks the fields well enough), may be left out in part or in whole: "23 Dec 2027" reads
// by "d. MMM yyyy", "Dec 23 2027" by "MMM d, yyyy". Between numbers, where a literal
// tells the fields apart, it must be typed.
Form withLenientLiterals(Form form)
{
    const bool named = std::any_of(form.cbegin(), form.cend(),
        [](const Piece &piece) { return piece.field == Field::MonthName; });
    const auto firstRequired = std::find_if(
        form.cbegin(), form.cend(), [](const Piece &piece) { return isRequired(piece.field); });
    const auto lastRequired = std::find_if(
        form.crbegin(), form.crend(), [](const Piece &piece) { return isRequired(piece.field); });
    const qsizetype first = firstRequired - form.cbegin();
    const qsizetype last = form.size() - 1 - (lastRequired - form.crbegin());
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (form[i].field == Field::Literal)
            form[i].lenient = named || i < first || i > last;
    }
    return form;
}

void appendLiteral(Form &form, const QString &text)
{
    const QString literal = comparable(text);
    if (literal.isEmpty())
        return;
    if (!form.isEmpty() && form.last().field == Field::Literal) {
        form.last().text += u' ' + literal;
        form.last().written += text;
    } else {
        form.append(literalPiece(literal, false));
        form.last().written = text;
    }
}

// The form a format describes; nothing for a format this reader cannot follow. The time
// zone is left out, as the typed time is always local time.
std::optional<Form> compiledFormat(const QString &format)
{
    Form form;
    for (const FormatToken &token : formatTokens(format)) {
        switch (token.letter.unicode()) {
        case 0:
            appendLiteral(form, token.literal);
            break;
        case u'd':
            form.append(token.count <= 2 ? numberPiece(Field::Day, 1) : fieldPiece(Field::Weekday));
            break;
        case u'M':
            form.append(
                token.count <= 2 ? numberPiece(Field::Month, 1) : fieldPiece(Field::MonthName));
            break;
        case u'y':
            form.append(numberPiece(Field::Year, 2, 4));
            break;
        case u'h':
        case u'H':
            form.append(numberPiece(Field::Hour, 1));
            break;
        case u'm':
            form.append(numberPiece(Field::Minute, token.count >= 2 ? 2 : 1));
            break;
        case u's':
            form.append(numberPiece(Field::Second, token.count >= 2 ? 2 : 1));
            break;
        case u'a':
        case u'A':
            form.append(fieldPiece(Field::Marker));
            break;
        case u't':
            break;
        default:
            return std::nullopt;
        }
    }
    if (form.isEmpty())
        return std::nullopt;
    return withLenientLiterals(form);
}

// The same form without its year ("dd/MM" from "dd/MM/yyyy"). The year's place takes the
// year's joiner with it, which may still be typed ("24.12."), so that the year can be
// written back there with its joiner.
std::optional<Form> withoutYear(Form form)
{
    const auto year = std::find_if(
        form.begin(), form.end(), [](const Piece &piece) { return piece.field == Field::Year; });
    if (year == form.end())
        return std::nullopt;
    const qsizetype at = year - form.begin();
    Piece place = fieldPiece(Field::YearPlace);
    place.yearFirst = std::none_of(form.cbegin(), form.cbegin() + at, [](const Piece &piece) {
        return piece.field == Field::Day || piece.field == Field::Month
            || piece.field == Field::MonthName;
    });
    const qsizetype joinerAt = place.yearFirst ? at + 1 : at - 1;
    if (joinerAt >= 0 && joinerAt < form.size()
        && (form[joinerAt].field == Field::Literal || form[joinerAt].field == Field::Separator)) {
        place.joinedBySeparator = form[joinerAt].field == Field::Separator;
        place.text = form[joinerAt].text;
        place.written = form[joinerAt].written;
        const qsizetype first = std::min(at, joinerAt);
        form.remove(first, 2);
        form.insert(first, place);
    } else {
        // Only blanks, which forms leave out, stood between the year and its neighbour.
        place.written = QStringLiteral(" ");
        form[at] = place;
    }
    return withLenientLiterals(form);
}

// English days in a form with a month name may carry their ordinal suffix ("23rd").
Form withOrdinals(Form form)
{
    if (std::none_of(form.cbegin(), form.cend(),
            [](const Piece &piece) { return piece.field == Field::MonthName; }))
        return form;
    for (qsizetype i = form.size() - 1; i >= 0; --i) {
        if (form[i].field == Field::Day)
            form.insert(i + 1, fieldPiece(Field::Ordinal));
    }
    return form;
}

QStringView ordinalSuffix(int day)
{
    if (day % 100 >= 11 && day % 100 <= 13)
        return u"th";
    switch (day % 10) {
    case 1:
        return u"st";
    case 2:
        return u"nd";
    case 3:
        return u"rd";
    default:
        return u"th";
    }
}

bool hasWeekday(const Form &form)
{
    return std::any_of(form.cbegin(), form.cend(),
        [](const Piece &piece) { return piece.field == Field::Weekday; });
}

enum class WeekdayPlace { None, Start, End };

// Where the locale's long date puts the weekday, and the literal that joins it.
std::pair<WeekdayPlace, QString> weekdayPlace(const Form &longForm)
{
    if (longForm.size() >= 2 && longForm.first().field == Field::Weekday)
        return { WeekdayPlace::Start,
            longForm[1].field == Field::Literal ? longForm[1].text : QString() };
    if (longForm.size() >= 2 && longForm.last().field == Field::Weekday) {
        const Piece &before = longForm[longForm.size() - 2];
        return { WeekdayPlace::End, before.field == Field::Literal ? before.text : QString() };
    }
    return { WeekdayPlace::None, {} };
}

Form withWeekday(Form form, const std::pair<WeekdayPlace, QString> &place)
{
    if (hasWeekday(form) || place.first == WeekdayPlace::None)
        return form;
    const Piece joiner = literalPiece(place.second, true);
    if (place.first == WeekdayPlace::Start) {
        if (!joiner.text.isEmpty())
            form.prepend(joiner);
        form.prepend(fieldPiece(Field::Weekday));
    } else {
        if (!joiner.text.isEmpty())
            form.append(joiner);
        form.append(fieldPiece(Field::Weekday));
    }
    return withLenientLiterals(form);
}

// The literal runs between the fields of the short date ("/" in "dd/MM/yyyy", "." in
// "yyyy. MM. dd."), a blank where only blanks part them, and the literal after its last
// field ("г." in "d.MM.yy 'г'.").
std::pair<QStringList, QString> shortDateSeparators(const QString &format)
{
    QStringList inner;
    QString trailing;
    bool afterField = false;
    for (const FormatToken &token : formatTokens(format)) {
        if (!token.letter.isNull()) {
            if (afterField && !trailing.isNull()) {
                const QString separator = comparable(trailing);
                inner.append(separator.isEmpty() ? QStringLiteral(" ") : separator);
            }
            trailing = QString();
            afterField = true;
        } else if (afterField) {
            trailing = token.literal;
        }
    }
    return { inner, comparable(trailing) };
}

// The literal that joins the year to the rest of the short date, as the format writes it
// (". " in "yyyy. MM. dd.", "/" in "dd/MM/yyyy").
QString yearJoiner(const QString &shortDate, bool yearFirst)
{
    const QList<FormatToken> tokens = formatTokens(shortDate);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].letter != u'y')
            continue;
        const qsizetype joiner = yearFirst ? i + 1 : i - 1;
        if (joiner >= 0 && joiner < tokens.size() && tokens[joiner].letter.isNull())
            return tokens[joiner].literal;
        return {};
    }
    return {};
}

DateOrder dateOrderOf(const QString &shortDate)
{
    const auto day = shortDate.indexOf(u'd');
    const auto month = shortDate.indexOf(u'M');
    const auto year = shortDate.indexOf(u'y');
    if (year >= 0 && year < month && year < day)
        return DateOrder::YearFirst;
    if (month >= 0 && month < day)
        return DateOrder::MonthFirst;
    return DateOrder::DayFirst;
}

Form numericForm(std::initializer_list<Field> fields, const QString &trailing)
{
    Form form;
    for (const Field field : fields) {
        if (!form.isEmpty())
            form.append(fieldPiece(Field::Separator));
        form.append(field == Field::Year ? numberPiece(Field::Year, 2, 4) : numberPiece(field, 1));
    }
    // The short date's own trailing mark, or a full stop as many write after a date.
    const QString marks = trailing.endsWith(u'.') ? trailing : trailing + u'.';
    form.append(literalPiece(marks, true));
    return form;
}

// Time forms every locale reads: H, H:mm and H:mm:ss, with the separator given and an
// optional am/pm marker before or after.
QList<Form> plainTimeForms(const QString &separator)
{
    const Piece marker = fieldPiece(Field::Marker);
    const Piece hour = numberPiece(Field::Hour, 1);
    const Piece literal = literalPiece(separator, false);
    const Piece minute = numberPiece(Field::Minute, 2);
    const Piece second = numberPiece(Field::Second, 2);
    return {
        { marker, hour, literal, minute, marker },
        { marker, hour, literal, minute, literal, second, marker },
        { marker, hour, marker },
    };
}

void appendUnique(QList<Form> &forms, const std::optional<Form> &form)
{
    if (form && !forms.contains(*form))
        forms.append(*form);
}

QList<Name> sortedLongestFirst(QList<Name> names)
{
    std::stable_sort(names.begin(), names.end(),
        [](const Name &a, const Name &b) { return a.text.size() > b.text.size(); });
    return names;
}

// A name as it is written, and as people also type it: without its closing full stop
// ("Dez" for "Dez."), without its blanks ("a.m." for "a. m.").
void addName(QList<Name> &names, const QString &written, int value)
{
    const QString name = comparable(written);
    QString bare = name;
    bare.remove(u' ');
    for (QString variant : { name, bare }) {
        for (int i = 0; i < 2 && !variant.isEmpty(); ++i) {
            const bool known = std::any_of(names.cbegin(), names.cend(),
                [&variant](const Name &n) { return n.text == variant; });
            if (!known)
                names.append({ variant, value });
            if (!variant.endsWith(u'.'))
                break;
            variant.chop(1);
        }
    }
}

QString firstCharacters(const QList<Name> &names)
{
    QString characters;
    for (const Name &name : names) {
        if (!characters.contains(name.text.front()))
            characters += name.text.front();
    }
    return characters;
}

// Every run of "y" made "yyyy".
QString widenYear(const QString &format)
{
    QString widened;
    widened.reserve(format.size() + 4);
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'y') {
            widened += format[i];
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u'y')
            ++i;
        widened += QStringLiteral("yyyy");
    }
    return widened;
}

// The format without its time-zone fields ("t" runs) and the blanks before them.
QString withoutZone(const QString &format)
{
    QString kept;
    kept.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u't') {
            kept += format[i];
            continue;
        }
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
    }
    return kept;
}

QString withSeconds(QString format)
{
    format = withoutZone(format);
    if (!format.contains(u's')) {
        if (format.contains(QStringLiteral("mm")))
            format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
        else
            format.replace(u'm', QStringLiteral("mm:ss"));
    }
    return format.trimmed();
}

} // namespace

// --- The tables and the reading ---------------------------------------------------------

struct DateTextReader::Tables
{
    explicit Tables(const QLocale &locale);

    std::optional<WrittenMoment> read(
        QStringView text, const QDate &today, Reading *found = nullptr) const;

    qsizetype matchForm(const Form &form, QStringView text, qsizetype pos, Reading &r) const;
    qsizetype matchPiece(const Piece &piece, QStringView text, qsizetype pos, Reading &r) const;
    qsizetype matchNumber(const Piece &piece, QStringView text, qsizetype pos, Reading &r) const;
    qsizetype matchSeparator(QStringView text, qsizetype pos, Reading &r) const;
    bool readTime(QStringView text, qsizetype dateEnd, Reading &r) const;

    void buildNames(const QLocale &locale);
    // The separators of numeric dates; returns the marks that end the locale's short date.
    QString buildSeparators(const QString &shortDate);
    void buildDateForms(const QLocale &locale, const QString &shortDate, const QString &trailing);
    void buildTimeForms(const QLocale &locale);

    QLocale locale;
    QList<Form> dateForms; // tried in this order, the first real date wins
    QList<Form> timeForms;
    QList<std::pair<QString, int>> namedTimes; // and their hours
    QStringList separators; // longest first
    bool blankSeparates = false;

    struct Names
    {
        QList<Name> exact; // longest first
        QList<Name> words; // full names, for the shortenings people make up
        QString firstCharacters;
        qsizetype match(QStringView text, qsizetype pos, int &value) const;
    };
    Names months;
    Names weekdays;
    Names markers;
};

DateTextReader::Tables::Tables(const QLocale &locale)
    : locale(locale)
{
    buildNames(locale);
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString trailing = buildSeparators(shortDate);
    buildDateForms(locale, shortDate, trailing);
    buildTimeForms(locale);
}

void DateTextReader::Tables::buildNames(const QLocale &locale)
{
    for (int month = 1; month <= 12; ++month) {
        for (const auto format : { QLocale::LongFormat, QLocale::ShortFormat }) {
            addName(months.exact, locale.monthName(month, format), month);
            addName(months.exact, locale.standaloneMonthName(month, format), month);
        }
        addName(months.words, locale.monthName(month), month);
        addName(months.words, locale.standaloneMonthName(month), month);
    }
    for (int day = 1; day <= 7; ++day) {
        for (const auto format : { QLocale::LongFormat, QLocale::ShortFormat }) {
            addName(weekdays.exact, locale.dayName(day, format), day);
            addName(weekdays.exact, locale.standaloneDayName(day, format), day);
        }
        addName(weekdays.words, locale.dayName(day), day);
        addName(weekdays.words, locale.standaloneDayName(day), day);
    }
    const int am = int(Marker::Am);
    const int pm = int(Marker::Pm);
    addName(markers.exact, locale.amText(), am);
    addName(markers.exact, locale.pmText(), pm);
    for (const char *english : { "am", "a.m." })
        addName(markers.exact, QString::fromLatin1(english), am);
    for (const char *english : { "pm", "p.m." })
        addName(markers.exact, QString::fromLatin1(english), pm);
    for (Names *names : { &months, &weekdays, &markers }) {
        names->exact = sortedLongestFirst(names->exact);
        names->firstCharacters = firstCharacters(names->exact);
    }
}

QString DateTextReader::Tables::buildSeparators(const QString &shortDate)
{
    const auto [inner, trailing] = shortDateSeparators(shortDate);
    separators = { QStringLiteral("/"), QStringLiteral("-"), QStringLiteral(".") };
    for (const QString &separator : inner) {
        if (separator == u' ')
            blankSeparates = true;
        else if (!separators.contains(separator))
            separators.append(separator);
    }
    std::stable_sort(separators.begin(), separators.end(),
        [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return trailing;
}

void DateTextReader::Tables::buildDateForms(
    const QLocale &locale, const QString &shortDate, const QString &trailing)
{
    const auto shortForm = compiledFormat(shortDate);
    const auto longForm = compiledFormat(locale.dateFormat(QLocale::LongFormat));
    const auto place
        = longForm ? weekdayPlace(*longForm) : std::pair { WeekdayPlace::None, QString() };
    using enum Field;
    Form numeric;
    const DateOrder order = dateOrderOf(shortDate);
    if (order == DateOrder::YearFirst)
        numeric = numericForm({ Year, Month, Day }, trailing);
    else if (order == DateOrder::MonthFirst)
        numeric = numericForm({ Month, Day, Year }, trailing);
    else
        numeric = numericForm({ Day, Month, Year }, trailing);
    Form numericWithoutYear = *withoutYear(numeric);
    for (Piece &piece : numericWithoutYear) {
        if (piece.field == YearPlace)
            piece.written = yearJoiner(shortDate, order == DateOrder::YearFirst);
    }
    Form iso = numericForm({ Year, Month, Day }, trailing);
    iso[0].minDigits = 4;

    // English month-name forms are read in every English locale, whichever it writes.
    const bool english = locale.language() == QLocale::English;
    QList<std::optional<Form>> englishForms;
    if (english) {
        for (const char *format : { "d MMMM yyyy", "MMMM d, yyyy", "d-MMM-yyyy" })
            englishForms.append(compiledFormat(QString::fromLatin1(format)));
    }

    QList<Form> forms;
    appendUnique(forms, numeric);
    appendUnique(forms, iso);
    appendUnique(forms, shortForm);
    appendUnique(forms, longForm);
    for (const auto &form : std::as_const(englishForms))
        appendUnique(forms, form);
    appendUnique(forms, numericWithoutYear);
    appendUnique(forms, shortForm ? withoutYear(*shortForm) : std::nullopt);
    appendUnique(forms, longForm ? withoutYear(*longForm) : std::nullopt);
    for (const auto &form : std::as_const(englishForms))
        appendUnique(forms, form ? withoutYear(*form) : std::nullopt);
    for (const Form &form : std::as_const(forms)) {
        const Form weekdayed = withWeekday(form, place);
        appendUnique(dateForms, english ? withOrdinals(weekdayed) : weekdayed);
    }
}

void DateTextReader::Tables::buildTimeForms(const QLocale &locale)
{
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    QString ownSeparator;
    if (const auto compiled = compiledFormat(shortTime)) {
        for (qsizetype i = 0; i + 2 < compiled->size(); ++i) {
            if ((*compiled)[i].field == Field::Hour && (*compiled)[i + 1].field == Field::Literal)
                ownSeparator = (*compiled)[i + 1].text;
        }
    }
    timeForms = plainTimeForms(QStringLiteral(":"));
    if (ownSeparator.size() == 1 && ownSeparator != u':' && !ownSeparator[0].isLetterOrNumber())
        timeForms += plainTimeForms(ownSeparator);
    for (const QString &format :
        { shortTime, locale.timeFormat(QLocale::LongFormat), withSeconds(shortTime) })
        appendUnique(timeForms, compiledFormat(format));

    const Piece hour = numberPiece(Field::Hour, 1);
    const Piece minute = numberPiece(Field::Minute, 2);
    const Piece second = numberPiece(Field::Second, 2);
    const auto literal
        = [](const char *text) { return literalPiece(QString::fromLatin1(text), false); };
    switch (locale.language()) {
    case QLocale::French:
        appendUnique(timeForms, Form { hour, literal("h"), minute });
        appendUnique(timeForms, Form { hour, literal("h") });
        break;
    case QLocale::German: {
        // The dotted time only with "Uhr", which tells it from a date's numbers.
        const Piece uhr = literal("uhr");
        appendUnique(timeForms, Form { hour, literal(":"), minute, uhr });
        appendUnique(timeForms, Form { hour, literal(":"), minute, literal(":"), second, uhr });
        appendUnique(timeForms, Form { hour, literal("."), minute, uhr });
        appendUnique(timeForms, Form { hour, uhr });
        break;
    }
    case QLocale::English:
        namedTimes = { { QStringLiteral("noon"), 12 }, { QStringLiteral("midnight"), 0 } };
        break;
    default:
        break;
    }
}

qsizetype DateTextReader::Tables::Names::match(QStringView text, qsizetype pos, int &value) const
{
    if (pos >= text.size() || !firstCharacters.contains(text[pos]))
        return -1;
    const QStringView rest = text.sliced(pos);
    for (const Name &name : exact) {
        if (rest.startsWith(name.text) && endsWord(text, pos + name.text.size())) {
            value = name.value;
            return pos + name.text.size();
        }
    }
    // A shortening of a full name that fits that name only, such as "Sep" or "Thurs".
    qsizetype end = pos;
    while (end < text.size() && isCased(text[end]))
        ++end;
    if (end - pos < 3 || !endsWord(text, end))
        return -1;
    const QStringView word = text.sliced(pos, end - pos);
    int found = 0;
    for (const Name &name : words) {
        if (!name.text.startsWith(word))
            continue;
        if (found != 0 && found != name.value)
            return -1;
        found = name.value;
    }
    if (found == 0)
        return -1;
    value = found;
    return end;
}

qsizetype DateTextReader::Tables::matchForm(
    const Form &form, QStringView text, qsizetype pos, Reading &r) const
{
    for (const Piece &piece : form) {
        pos = matchPiece(piece, text, pos, r);
        if (pos < 0)
            return -1;
    }
    return pos;
}

qsizetype DateTextReader::Tables::matchNumber(
    const Piece &piece, QStringView text, qsizetype pos, Reading &r) const
{
    // Two numbers need something between them, a blank at least.
    if (pos > 0 && isDigit(text[pos - 1]))
        return -1;
    qsizetype end = pos;
    int value = 0;
    while (end < text.size() && isDigit(text[end]) && end - pos <= piece.maxDigits) {
        value = value * 10 + (text[end].unicode() - u'0');
        ++end;
    }
    const qsizetype digits = end - pos;
    if (digits < piece.minDigits || digits > piece.maxDigits)
        return -1;
    switch (piece.field) {
    case Field::Day:
        r.day = value;
        break;
    case Field::Month:
        r.month = value;
        break;
    case Field::Year:
        if (digits == 3)
            return -1;
        r.year = value;
        r.yearDigits = digits;
        break;
    case Field::Hour:
        r.hour = value;
        break;
    case Field::Minute:
        r.minute = value;
        break;
    default:
        r.second = value;
        break;
    }
    return end;
}

qsizetype DateTextReader::Tables::matchSeparator(
    QStringView text, qsizetype start, Reading &r) const
{
    const qsizetype pos = skipBlank(text, start);
    QStringView separator;
    for (const QString &candidate : separators) {
        if (text.sliced(pos).startsWith(candidate)) {
            separator = candidate;
            break;
        }
    }
    if (separator.isNull() && blankSeparates && pos > start)
        separator = u" ";
    if (separator.isNull())
        return -1;
    if (r.separator.isNull())
        r.separator = separator;
    else if (r.separator != separator)
        return -1;
    return separator == u" " ? pos : pos + separator.size();
}

qsizetype DateTextReader::Tables::matchPiece(
    const Piece &piece, QStringView text, qsizetype pos, Reading &r) const
{
    switch (piece.field) {
    case Field::Separator:
        return matchSeparator(text, pos, r);
    case Field::MonthName:
        return months.match(text, skipBlank(text, pos), r.month);
    case Field::Weekday: {
        const qsizetype end = weekdays.match(text, skipBlank(text, pos), r.weekday);
        return end < 0 ? pos : end;
    }
    case Field::Marker: {
        int marker = 0;
        const qsizetype end = markers.match(text, skipBlank(text, pos), marker);
        if (end < 0)
            return pos;
        if (r.marker != Marker::None)
            return -1;
        r.marker = Marker(marker);
        return end;
    }
    case Field::Ordinal: {
        qsizetype end = pos;
        while (end < text.size() && isCased(text[end]))
            ++end;
        const QStringView suffix = text.sliced(pos, end - pos);
        for (const QStringView known : { u"st", u"nd", u"rd", u"th" }) {
            if (suffix == known)
                return suffix == ordinalSuffix(r.day) ? end : -1;
        }
        return pos;
    }
    case Field::YearPlace: {
        r.yearPlace = &piece;
        r.yearStart = pos;
        qsizetype end = pos;
        if (!piece.yearFirst) {
            if (piece.joinedBySeparator) {
                const qsizetype after = matchSeparator(text, pos, r);
                end = after < 0 ? pos : after;
            } else if (!piece.text.isEmpty()) {
                end = matchPiece(literalPiece(piece.text, true), text, pos, r);
            }
        }
        r.yearEnd = end;
        return end;
    }
    case Field::Literal:
        break;
    default:
        return matchNumber(piece, text, skipBlank(text, pos), r);
    }

    const QString &literal = piece.text;
    for (qsizetype i = 0; i < literal.size();) {
        if (literal[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype length = 1;
        if (piece.lenient && isWordCharacter(literal[i])) {
            while (i + length < literal.size() && isWordCharacter(literal[i + length]))
                ++length;
        }
        const QStringView part = QStringView(literal).sliced(i, length);
        const qsizetype at = skipBlank(text, pos);
        if (text.sliced(at).startsWith(part) && (!piece.lenient || endsWord(text, at + length)))
            pos = at + length;
        else if (!piece.lenient)
            return -1;
        i += length;
    }
    return pos;
}

bool DateTextReader::Tables::readTime(QStringView text, qsizetype dateEnd, Reading &r) const
{
    qsizetype pos = skipBlank(text, dateEnd);
    if (pos < text.size()
        && (text[pos] == u','
            || (text[pos] == u't' && pos + 1 < text.size() && isDigit(text[pos + 1]))))
        ++pos;
    // A blank, a comma or a "T" parts the time from the date, unless the date ends in a
    // word such as the "日" of a Japanese date ("24.12.9" is no date and time).
    if (pos == dateEnd && text[pos - 1] != u',' && !isWordCharacter(text[pos - 1]))
        return false;
    for (const auto &[name, hour] : namedTimes) {
        if (text.sliced(pos) == name) {
            r.hour = hour;
            return true;
        }
    }
    for (const Form &form : timeForms) {
        Reading timed = r;
        if (matchForm(form, text, pos, timed) == text.size()) {
            r = timed;
            return true;
        }
    }
    return false;
}

std::optional<WrittenMoment> DateTextReader::Tables::read(
    QStringView text, const QDate &today, Reading *found) const
{
    for (const Form &form : dateForms) {
        Reading r;
        const qsizetype end = matchForm(form, text, 0, r);
        if (end < 0 || (end < text.size() && !readTime(text, end, r)))
            continue;

        const int year = r.year < 0 ? today.year() : expandYear(r.year, r.yearDigits);
        const QDate date(year, r.month, r.day);
        if (!date.isValid() || (r.weekday != 0 && date.dayOfWeek() != r.weekday))
            continue;
        QTime time(0, 0);
        if (r.hour >= 0) {
            int hour = r.hour;
            if (r.marker != Marker::None) {
                if (hour > 12) // 0 pm, the Japanese way of noon, is 12 pm
                    continue;
                hour = hour % 12 + (r.marker == Marker::Pm ? 12 : 0);
            }
            time = QTime(hour, r.minute, r.second);
            if (!time.isValid())
                continue;
        }
        if (found)
            *found = r;
        if (const auto moment = localMoment(date, time))
            return WrittenMoment(*moment, time);
        return std::nullopt;
    }
    return std::nullopt;
}

DateTextReader::DateTextReader(const QLocale &locale)
    : m_tables(std::make_shared<const Tables>(locale))
{ }

std::optional<QDateTime> DateTextReader::read(const QString &text, const QDate &today) const
{
    if (const auto written = readWritten(text, today))
        return written->moment;
    return std::nullopt;
}

std::optional<WrittenMoment> DateTextReader::readWritten(
    const QString &text, const QDate &today) const
{
    const QString normalized = comparable(text);
    if (normalized.isEmpty())
        return std::nullopt;
    return m_tables->read(normalized, today);
}

std::optional<TypedParts> DateTextReader::typedParts(const QString &text, const QDate &today) const
{
    const QString compared = comparable(text);
    Reading r;
    if (compared.isEmpty() || !m_tables->read(compared, today, &r))
        return std::nullopt;
    return TypedParts { r.year >= 0, r.hour >= 0 };
}

namespace {

// Where a position in the compared form of a text falls in the text itself: after the
// shortest start of it that compares as long, and after any accents there.
qsizetype typedPosition(const QString &text, qsizetype at)
{
    qsizetype k = 0;
    if (at == 0) {
        while (k < text.size() && (text[k].isSpace() || text[k].category() == QChar::Other_Format))
            ++k;
        return k;
    }
    while (k < text.size() && comparable(QStringView(text).first(k)).size() < at)
        ++k;
    while (k < text.size() && (text[k].isMark() || text[k].isLowSurrogate()))
        ++k;
    return k;
}

} // namespace

QString DateTextReader::withYearWritten(const QString &text, const QDate &today) const
{
    const QString compared = comparable(text);
    Reading r;
    if (compared.isEmpty())
        return text;
    const auto moment = m_tables->read(compared, today, &r);
    if (!moment || !r.yearPlace)
        return text;
    const Piece &place = *r.yearPlace;
    QString joiner = place.written;
    if (place.joinedBySeparator && r.separator != comparable(place.written))
        joiner = r.separator.toString();
    const QString year = m_tables->locale.toString(QDate(today.year(), 1, 1), u"yyyy");
    const QString inserted = place.yearFirst ? year + joiner : joiner + year;
    const qsizetype start = typedPosition(text, r.yearStart);
    const qsizetype end = r.yearEnd == r.yearStart ? start : typedPosition(text, r.yearEnd);
    QString written = text;
    written.replace(start, end - start, inserted);
    // Only a text that reads as the same moment is worth writing.
    return readWritten(written, today) == moment ? written : text;
}

DateOrder shortDateOrder(const QLocale &locale)
{
    return dateOrderOf(locale.dateFormat(QLocale::ShortFormat));
}

// --- The general form ----------------------------------------------------------------

QString generalDateTimeFormat(const QLocale &locale)
{
    return generalDateFormat(locale) + u' ' + withSeconds(locale.timeFormat(QLocale::ShortFormat));
}

QString generalDateFormat(const QLocale &locale)
{
    return widenYear(locale.dateFormat(QLocale::ShortFormat));
}
