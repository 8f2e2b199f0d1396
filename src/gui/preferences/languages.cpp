/*
 * Holds one fixed table of language rows and answers each lookup by scanning it for the row whose
 * stored name matches exactly. Stored and shown names are UTF-8 bytes read with fromUtf8; locale
 * and catalogue names are read as Latin-1. A name without a row falls back per function: an empty
 * base name, the name itself, en_US, or no Qt catalogues.
 */
#include "preferences/languages.h"

namespace Languages {

namespace {
// The row order is the order catalogueLanguages returns and the Language page lists. The pseudo
// row has a null Qt catalogue, so qtCatalogueCandidates gives it none.
const LanguageRow languageTable[] = {
    {"Fran\xc3\xa7" "ais", "Fran\xc3\xa7" "ais", "fr_FR", "qt_fr", "french", "French"},
    {"Italiano", "Italiano", "it_IT", "qt_it", "italian", "Italian"},
    {"J\xc4\x99zyk Polski", "Polski", "pl_PL", "qt_pl", "polish", "Polish"},
    // Qt may ship only the regional Portuguese catalogues (qt_pt_PT, qt_pt_BR).
    {"Portugu\xc3\xaas", "Portugu\xc3\xaas", "pt_PT", "qt_pt", "portuguese", "Portuguese"},
    {"Espa\xc3\xb1ol", "Espa\xc3\xb1ol", "es_ES", "qt_es", "spanish", "Spanish"},
    {"Deutsch", "Deutsch", "de_DE", "qt_de", "german", "German"},
    {"\xd1\x80\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9",
     "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9", "ru_RU", "qt_ru", "russian", "Russian"},
    // Stored as "中國", shown as "简体中文": the catalogue is Simplified Chinese.
    {"\xe4\xb8\xad\xe5\x9c\x8b", "\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87", "zh_CN", "qt_zh_CN",
     "chinese", "Chinese"},
    {"pseudo", "pseudo", "en_US", nullptr, "pseudo", "pseudo"},
};
} // namespace

const LanguageRow* rowFor(const QString& language)
{
    for (const LanguageRow& r : languageTable) {
        // Converted on each call and compared case-sensitively, so a name differing only in case
        // finds no row.
        if (language == QString::fromUtf8(r.stored))
            return &r;
    }
    return nullptr;
}

QStringList catalogueLanguages()
{
    QStringList names;
    for (const LanguageRow& r : languageTable)
        names << QString::fromUtf8(r.stored);
    return names;
}

QString catalogueBaseName(const QString& language)
{
    const LanguageRow* row = rowFor(language);
    return row ? QString::fromLatin1(row->baseName) : QString();
}

QString languageDisplayName(const QString& language)
{
    const LanguageRow* row = rowFor(language);
    return row ? QString::fromUtf8(row->display) : language;
}

QLocale languageLocale(const QString& language)
{
    const LanguageRow* row = rowFor(language);
    // A null row falls back to the en_US literal, so "English" and unknown names share that
    // locale.
    return QLocale(QString::fromLatin1(row ? row->locale : "en_US"));
}

QStringList qtCatalogueCandidates(const QString& language)
{
    const LanguageRow* row = rowFor(language);
    if (!row || !row->qtCatalogue)
        return {};
    const QString base = QString::fromLatin1(row->qtCatalogue);
    QStringList names{base + QStringLiteral(".qm")};
    // Only this base gets regional fallbacks: "qt_de" gives just "qt_de.qm", while "qt_pt" gives
    // three names, the bare one first.
    if (base == QLatin1String("qt_pt"))
        names << QStringLiteral("qt_pt_PT.qm") << QStringLiteral("qt_pt_BR.qm");
    return names;
}

} // namespace Languages
