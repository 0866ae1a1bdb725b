// SPDX-License-Identifier: Apache-2.0
#include "NameMeanings.h"

#include "common/Localized.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <iterator>

namespace NameMeanings {
namespace {

// One registered number and its English text. Tables are sorted by number so
// a lookup is a binary search; a font may hold thousands of records and the
// view asks for a meaning on every tooltip.
struct Entry
{
    // The registered number; Find's binary search needs each table ascending by it.
    int id;
    // English text, used when no translation has the row's numbered key.
    const char *text;
};

// A Macintosh language: its English name and the language tag handed to the locale data.
struct TaggedLanguage
{
    int id;
    // English name, shown when LocalName gives nothing.
    const char *language;
    // Shown after the name and passed to LocalName.
    const char *tag;
};

// A Windows language ID with the registry's language and region names, which are joined when no
// local name is found, and the tag shown after them.
struct WindowsLanguage
{
    int id;
    const char *language;
    const char *region;
    const char *tag;
};

// lower_bound finds the first entry whose id is not below the one asked for, and it counts only
// when equal. Looking up Windows encoding 7 lands on 10 and returns null.
template <typename T, size_t N>
const T *Find(const T (&table)[N], int id)
{
    const auto it = std::lower_bound(std::begin(table), std::end(table), id,
                                     [](const T &entry, int value) { return entry.id < value; });
    return (it != std::end(table) && it->id == id) ? it : nullptr;
}

// Translation ids are the key prefix and the number, so a table row needs no
// id of its own and a translator sees which number a text belongs to.
QString Tr(const QByteArray &key, const char *english)
{
    // key is the translation id; english is the text used when no translation has it.
    return Localized::GetLocalizedString(key.constData(), QString::fromUtf8(english));
}

// The key is the prefix followed by the number: "NameMeanings.kPlatform_" and 3 give
// "NameMeanings.kPlatform_3".
QString Numbered(const char *prefix, int id, const char *english)
{
    return Tr(QByteArray(prefix) + QByteArray::number(id), english);
}

// The language the names of languages and regions are given in: that of the
// translation loaded, or none, for the registries' own English terms.
const char kNamesLanguageKey[] = "NameMeanings.kNamesLanguage";

// A language's name, and its region's or script's, in the user's language,
// from the tag; empty where the names stay the registry's English ones, or
// where the locale data do not know the language itself.
QString LocalName(const char *tag)
{
    // The target language is itself a translated string whose English text is empty, so without a
    // translation the lookup stops here and callers use the registry's terms.
    const QByteArray language = Tr(kNamesLanguageKey, "").toLatin1();
    if (language.isEmpty())
        return QString();
    // ICU reports errors through this status, and its calls do nothing when it already holds a
    // failure.
    UErrorCode status = U_ZERO_ERROR;
    // The ICU locale id converted from the tag. On failure, or when the id fills the buffer with
    // no room for its terminator, no local name is given.
    char locale[ULOC_FULLNAME_CAPACITY];
    uloc_forLanguageTag(tag, locale, sizeof locale, nullptr, &status);
    // One buffer serves both display calls; the second call overwrites what the first wrote.
    UChar name[256];
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return QString();
    // The language alone first: a code that the data lack answers itself
    // ("qut"), which says less than the registry.
    const int32_t languageLength = uloc_getDisplayLanguage(locale, language.constData(), name,
                                                           int32_t(std::size(name)), &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || languageLength <= 0)
        return QString();
    // Cleared so that the U_FAILURE test below reflects only the full display name, not a warning
    // left by the language-only call.
    status = U_ZERO_ERROR;
    // Language with script, region and any keywords, named in the target language. A length above
    // the buffer's 256 units gives no local name.
    const int32_t length = uloc_getDisplayName(locale, language.constData(), name, int32_t(std::size(name)), &status);
    if (U_FAILURE(status) || length <= 0 || length > int32_t(std::size(name)))
        return QString();
    // UChar and QChar are both UTF-16 units, so the buffer reads directly as a QString of length
    // units.
    return QString(reinterpret_cast<const QChar *>(name), length);
}

// Keys and English texts of the answers that no table row gives; the English text is the fallback
// whenever a key has no translation.
const char kReservedKey[] = "NameMeanings.kReserved";
const char kReserved[] = "reserved";
const char kFontSpecificKey[] = "NameMeanings.kFontSpecificName";
const char kFontSpecific[] = "font-specific name";
const char kUnknownPlatformKey[] = "NameMeanings.kUnknownPlatform";
const char kUnknownPlatform[] = "unknown platform";
const char kUnknownEncodingKey[] = "NameMeanings.kUnknownEncoding";
const char kUnknownEncoding[] = "unknown encoding";
const char kUnknownLanguageKey[] = "NameMeanings.kUnknownLanguage";
const char kUnknownLanguage[] = "unknown language";
const char kUnknownNameIDKey[] = "NameMeanings.kUnknownNameID";
const char kUnknownNameID[] = "unknown name ID";
const char kLanguageTagRecordKey[] = "NameMeanings.kLanguageTagRecord";
// %1 is the language ID less 0x8000, so ID 0x8002 names record 2.
const char kLanguageTagRecord[] = "language given by language-tag record %1";
const char kNoLanguageKey[] = "NameMeanings.kNoLanguage";
const char kNoLanguage[] = "no particular language";
const char kWindowsCompatibilityKey[] = "NameMeanings.kWindowsNTCompatibility";
// Used for every platform 4 encoding from 0 to 255.
const char kWindowsCompatibility[] = "Windows NT compatibility mapping";

// Row keys are this prefix and the platform ID, as in every prefixed table below.
const char kPlatformPrefix[] = "NameMeanings.kPlatform_";
// Platforms 0 to 4; any other platform ID is unknown.
const Entry kPlatforms[] = {
    {0, "Unicode"},
    {1, "Macintosh"},
    {2, "ISO"},
    {3, "Windows"},
    {4, "Custom"},
};

// Row keys for the Unicode platform's encodings; all four encoding tables share the
// unknown-encoding key.
const char kUnicodeEncodingPrefix[] = "NameMeanings.kUnicodeEncoding_";
// Unicode platform encodings 0 to 6; 7 and above are unknown.
const Entry kUnicodeEncodings[] = {
    {0, "Unicode 1.0 semantics (deprecated)"},
    {1, "Unicode 1.1 semantics (deprecated)"},
    {2, "ISO/IEC 10646 semantics (deprecated)"},
    {3, "Unicode 2.0 and later, BMP only"},
    {4, "Unicode 2.0 and later, full repertoire"},
    {5, "Unicode variation sequences"},
    {6, "Unicode full repertoire"},
};

// The Macintosh encoding is the Script Manager's script code.
const char kMacEncodingPrefix[] = "NameMeanings.kMacEncoding_";
// Script codes 0 to 32 with no gaps; 33 and above are unknown.
const Entry kMacEncodings[] = {
    {0, "Roman"},
    {1, "Japanese"},
    {2, "Chinese (Traditional)"},
    {3, "Korean"},
    {4, "Arabic"},
    {5, "Hebrew"},
    {6, "Greek"},
    {7, "Russian"},
    {8, "RSymbol"},
    {9, "Devanagari"},
    {10, "Gurmukhi"},
    {11, "Gujarati"},
    {12, "Oriya"},
    {13, "Bengali"},
    {14, "Tamil"},
    {15, "Telugu"},
    {16, "Kannada"},
    {17, "Malayalam"},
    {18, "Sinhalese"},
    {19, "Burmese"},
    {20, "Khmer"},
    {21, "Thai"},
    {22, "Laotian"},
    {23, "Georgian"},
    {24, "Armenian"},
    {25, "Chinese (Simplified)"},
    {26, "Tibetan"},
    {27, "Mongolian"},
    {28, "Geez"},
    {29, "Slavic"},
    {30, "Vietnamese"},
    {31, "Sindhi"},
    {32, "Uninterpreted"},
};

// Row keys for the ISO platform's encodings.
const char kIsoEncodingPrefix[] = "NameMeanings.kIsoEncoding_";
// ISO platform encodings 0 to 2.
const Entry kIsoEncodings[] = {
    {0, "7-bit ASCII"},
    {1, "ISO 10646"},
    {2, "ISO 8859-1"},
};

// 7 to 9 are held back by the registry; they answer "reserved", not unknown.
const char kWindowsEncodingPrefix[] = "NameMeanings.kWindowsEncoding_";
// Ascending with a gap at 7 to 9, which Encoding answers before Find sees them.
const Entry kWindowsEncodings[] = {
    {0, "Symbol"},
    {1, "Unicode BMP"},
    {2, "Shift JIS"},
    {3, "PRC"},
    {4, "Big5"},
    {5, "Wansung"},
    {6, "Johab"},
    {10, "Unicode full repertoire"},
};

// Language codes of the Macintosh platform; 95 to 127 were never assigned.
// Like the Windows languages below, the names are the registry's English ones
// or the locale data's in the user's language, with their tag.
const TaggedLanguage kMacLanguages[] = {
    {0, "English", "en"},
    {1, "French", "fr"},
    {2, "German", "de"},
    {3, "Italian", "it"},
    {4, "Dutch", "nl"},
    {5, "Swedish", "sv"},
    {6, "Spanish", "es"},
    {7, "Danish", "da"},
    {8, "Portuguese", "pt"},
    {9, "Norwegian", "no"},
    {10, "Hebrew", "he"},
    {11, "Japanese", "ja"},
    {12, "Arabic", "ar"},
    {13, "Finnish", "fi"},
    {14, "Greek", "el"},
    {15, "Icelandic", "is"},
    {16, "Maltese", "mt"},
    {17, "Turkish", "tr"},
    {18, "Croatian", "hr"},
    {19, "Chinese (Traditional)", "zh-Hant"},
    {20, "Urdu", "ur"},
    {21, "Hindi", "hi"},
    {22, "Thai", "th"},
    {23, "Korean", "ko"},
    {24, "Lithuanian", "lt"},
    {25, "Polish", "pl"},
    {26, "Hungarian", "hu"},
    {27, "Estonian", "et"},
    {28, "Latvian", "lv"},
    {29, "Sami", "se"},
    {30, "Faroese", "fo"},
    {31, "Farsi/Persian", "fa"},
    {32, "Russian", "ru"},
    {33, "Chinese (Simplified)", "zh-Hans"},
    {34, "Flemish", "nl-BE"},
    {35, "Irish Gaelic", "ga"},
    {36, "Albanian", "sq"},
    {37, "Romanian", "ro"},
    {38, "Czech", "cs"},
    {39, "Slovak", "sk"},
    {40, "Slovenian", "sl"},
    {41, "Yiddish", "yi"},
    {42, "Serbian", "sr"},
    {43, "Macedonian", "mk"},
    {44, "Bulgarian", "bg"},
    {45, "Ukrainian", "uk"},
    {46, "Byelorussian", "be"},
    {47, "Uzbek", "uz"},
    {48, "Kazakh", "kk"},
    {49, "Azerbaijani (Cyrillic script)", "az-Cyrl"},
    {50, "Azerbaijani (Arabic script)", "az-Arab"},
    {51, "Armenian", "hy"},
    {52, "Georgian", "ka"},
    {53, "Moldavian", "ro-MD"},
    {54, "Kirghiz", "ky"},
    {55, "Tajiki", "tg"},
    {56, "Turkmen", "tk"},
    {57, "Mongolian (Mongolian script)", "mn-Mong"},
    {58, "Mongolian (Cyrillic script)", "mn-Cyrl"},
    {59, "Pashto", "ps"},
    {60, "Kurdish", "ku"},
    {61, "Kashmiri", "ks"},
    {62, "Sindhi", "sd"},
    {63, "Tibetan", "bo"},
    {64, "Nepali", "ne"},
    {65, "Sanskrit", "sa"},
    {66, "Marathi", "mr"},
    {67, "Bengali", "bn"},
    {68, "Assamese", "as"},
    {69, "Gujarati", "gu"},
    {70, "Punjabi", "pa"},
    {71, "Oriya", "or"},
    {72, "Malayalam", "ml"},
    {73, "Kannada", "kn"},
    {74, "Tamil", "ta"},
    {75, "Telugu", "te"},
    {76, "Sinhalese", "si"},
    {77, "Burmese", "my"},
    {78, "Khmer", "km"},
    {79, "Lao", "lo"},
    {80, "Vietnamese", "vi"},
    {81, "Indonesian", "id"},
    {82, "Tagalog", "tl"},
    {83, "Malay (Roman script)", "ms-Latn"},
    {84, "Malay (Arabic script)", "ms-Arab"},
    {85, "Amharic", "am"},
    {86, "Tigrinya", "ti"},
    {87, "Galla", "om"},
    {88, "Somali", "so"},
    {89, "Swahili", "sw"},
    {90, "Kinyarwanda/Ruanda", "rw"},
    {91, "Rundi", "rn"},
    {92, "Nyanja/Chewa", "ny"},
    {93, "Malagasy", "mg"},
    {94, "Esperanto", "eo"},
    {128, "Welsh", "cy"},
    {129, "Basque", "eu"},
    {130, "Catalan", "ca"},
    {131, "Latin", "la"},
    {132, "Quechua", "qu"},
    {133, "Guarani", "gn"},
    {134, "Aymara", "ay"},
    {135, "Tatar", "tt"},
    {136, "Uighur", "ug"},
    {137, "Dzongkha", "dz"},
    {138, "Javanese (Roman script)", "jv-Latn"},
    {139, "Sundanese (Roman script)", "su-Latn"},
    {140, "Galician", "gl"},
    {141, "Afrikaans", "af"},
    {142, "Breton", "br"},
    {143, "Inuktitut", "iu"},
    {144, "Scottish Gaelic", "gd"},
    {145, "Manx Gaelic", "gv"},
    {146, "Irish Gaelic (with dot above)", "ga-Latg"},
    {147, "Tongan", "to"},
    {148, "Greek (polytonic)", "el-polyton"},
    {149, "Greenlandic", "kl"},
    {150, "Azerbaijani (Roman script)", "az-Latn"},
};

// The language IDs Microsoft registers for name records, with the language
// tag of each. Language and region names are the registry's own terms; in
// another language than English the locale data name them from the tag, as
// the name check's messages do, and the tag keeps them unambiguous.
constexpr int kSpanishTraditionalSort = 0x040A;
// Ascending by ID, as Find needs. 0x040A and 0x0C0A share the tag es-ES; Language hands the locale
// data a traditional-sort tag for 0x040A, while the tag shown stays es-ES for both.
const WindowsLanguage kWindowsLanguages[] = {
    {0x0401, "Arabic", "Saudi Arabia", "ar-SA"},
    {0x0402, "Bulgarian", "Bulgaria", "bg-BG"},
    {0x0403, "Catalan", "Spain", "ca-ES"},
    {0x0404, "Chinese", "Taiwan", "zh-TW"},
    {0x0405, "Czech", "Czech Republic", "cs-CZ"},
    {0x0406, "Danish", "Denmark", "da-DK"},
    {0x0407, "German", "Germany", "de-DE"},
    {0x0408, "Greek", "Greece", "el-GR"},
    {0x0409, "English", "United States", "en-US"},
    {0x040A, "Spanish, traditional sort", "Spain", "es-ES"},
    {0x040B, "Finnish", "Finland", "fi-FI"},
    {0x040C, "French", "France", "fr-FR"},
    {0x040D, "Hebrew", "Israel", "he-IL"},
    {0x040E, "Hungarian", "Hungary", "hu-HU"},
    {0x040F, "Icelandic", "Iceland", "is-IS"},
    {0x0410, "Italian", "Italy", "it-IT"},
    {0x0411, "Japanese", "Japan", "ja-JP"},
    {0x0412, "Korean", "Korea", "ko-KR"},
    {0x0413, "Dutch", "Netherlands", "nl-NL"},
    {0x0414, "Norwegian, Bokmål", "Norway", "nb-NO"},
    {0x0415, "Polish", "Poland", "pl-PL"},
    {0x0416, "Portuguese", "Brazil", "pt-BR"},
    {0x0417, "Romansh", "Switzerland", "rm-CH"},
    {0x0418, "Romanian", "Romania", "ro-RO"},
    {0x0419, "Russian", "Russia", "ru-RU"},
    {0x041A, "Croatian", "Croatia", "hr-HR"},
    {0x041B, "Slovak", "Slovakia", "sk-SK"},
    {0x041C, "Albanian", "Albania", "sq-AL"},
    {0x041D, "Swedish", "Sweden", "sv-SE"},
    {0x041E, "Thai", "Thailand", "th-TH"},
    {0x041F, "Turkish", "Turkey", "tr-TR"},
    {0x0420, "Urdu", "Pakistan", "ur-PK"},
    {0x0421, "Indonesian", "Indonesia", "id-ID"},
    {0x0422, "Ukrainian", "Ukraine", "uk-UA"},
    {0x0423, "Belarusian", "Belarus", "be-BY"},
    {0x0424, "Slovenian", "Slovenia", "sl-SI"},
    {0x0425, "Estonian", "Estonia", "et-EE"},
    {0x0426, "Latvian", "Latvia", "lv-LV"},
    {0x0427, "Lithuanian", "Lithuania", "lt-LT"},
    {0x0428, "Tajik, Cyrillic", "Tajikistan", "tg-Cyrl-TJ"},
    {0x042A, "Vietnamese", "Vietnam", "vi-VN"},
    {0x042B, "Armenian", "Armenia", "hy-AM"},
    {0x042C, "Azerbaijani, Latin", "Azerbaijan", "az-Latn-AZ"},
    {0x042D, "Basque", "Spain", "eu-ES"},
    {0x042E, "Upper Sorbian", "Germany", "hsb-DE"},
    {0x042F, "Macedonian", "North Macedonia", "mk-MK"},
    {0x0432, "Setswana", "South Africa", "tn-ZA"},
    {0x0434, "isiXhosa", "South Africa", "xh-ZA"},
    {0x0435, "isiZulu", "South Africa", "zu-ZA"},
    {0x0436, "Afrikaans", "South Africa", "af-ZA"},
    {0x0437, "Georgian", "Georgia", "ka-GE"},
    {0x0438, "Faroese", "Faroe Islands", "fo-FO"},
    {0x0439, "Hindi", "India", "hi-IN"},
    {0x043A, "Maltese", "Malta", "mt-MT"},
    {0x043B, "Sami, Northern", "Norway", "se-NO"},
    {0x043E, "Malay", "Malaysia", "ms-MY"},
    {0x043F, "Kazakh", "Kazakhstan", "kk-KZ"},
    {0x0440, "Kyrgyz", "Kyrgyzstan", "ky-KG"},
    {0x0441, "Kiswahili", "Kenya", "sw-KE"},
    {0x0442, "Turkmen", "Turkmenistan", "tk-TM"},
    {0x0443, "Uzbek, Latin", "Uzbekistan", "uz-Latn-UZ"},
    {0x0444, "Tatar", "Russia", "tt-RU"},
    {0x0445, "Bengali", "India", "bn-IN"},
    {0x0446, "Punjabi", "India", "pa-IN"},
    {0x0447, "Gujarati", "India", "gu-IN"},
    {0x0448, "Odia", "India", "or-IN"},
    {0x0449, "Tamil", "India", "ta-IN"},
    {0x044A, "Telugu", "India", "te-IN"},
    {0x044B, "Kannada", "India", "kn-IN"},
    {0x044C, "Malayalam", "India", "ml-IN"},
    {0x044D, "Assamese", "India", "as-IN"},
    {0x044E, "Marathi", "India", "mr-IN"},
    {0x044F, "Sanskrit", "India", "sa-IN"},
    {0x0450, "Mongolian, Cyrillic", "Mongolia", "mn-MN"},
    {0x0451, "Tibetan", "China", "bo-CN"},
    {0x0452, "Welsh", "United Kingdom", "cy-GB"},
    {0x0453, "Khmer", "Cambodia", "km-KH"},
    {0x0454, "Lao", "Laos", "lo-LA"},
    {0x0456, "Galician", "Spain", "gl-ES"},
    {0x0457, "Konkani", "India", "kok-IN"},
    {0x045A, "Syriac", "Syria", "syr-SY"},
    {0x045B, "Sinhala", "Sri Lanka", "si-LK"},
    {0x045D, "Inuktitut, Syllabics", "Canada", "iu-Cans-CA"},
    {0x045E, "Amharic", "Ethiopia", "am-ET"},
    {0x0461, "Nepali", "Nepal", "ne-NP"},
    {0x0462, "Frisian", "Netherlands", "fy-NL"},
    {0x0463, "Pashto", "Afghanistan", "ps-AF"},
    {0x0464, "Filipino", "Philippines", "fil-PH"},
    {0x0465, "Divehi", "Maldives", "dv-MV"},
    {0x0468, "Hausa, Latin", "Nigeria", "ha-Latn-NG"},
    {0x046A, "Yoruba", "Nigeria", "yo-NG"},
    {0x046B, "Quechua", "Bolivia", "quz-BO"},
    {0x046C, "Sesotho sa Leboa", "South Africa", "nso-ZA"},
    {0x046D, "Bashkir", "Russia", "ba-RU"},
    {0x046E, "Luxembourgish", "Luxembourg", "lb-LU"},
    {0x046F, "Greenlandic", "Greenland", "kl-GL"},
    {0x0470, "Igbo", "Nigeria", "ig-NG"},
    {0x0478, "Yi", "China", "ii-CN"},
    {0x047A, "Mapudungun", "Chile", "arn-CL"},
    {0x047C, "Mohawk", "Canada", "moh-CA"},
    {0x047E, "Breton", "France", "br-FR"},
    {0x0480, "Uyghur", "China", "ug-CN"},
    {0x0481, "Maori", "New Zealand", "mi-NZ"},
    {0x0482, "Occitan", "France", "oc-FR"},
    {0x0483, "Corsican", "France", "co-FR"},
    {0x0484, "Alsatian", "France", "gsw-FR"},
    {0x0485, "Yakut", "Russia", "sah-RU"},
    {0x0486, "K'iche'", "Guatemala", "quc-Latn-GT"},
    {0x0487, "Kinyarwanda", "Rwanda", "rw-RW"},
    {0x0488, "Wolof", "Senegal", "wo-SN"},
    {0x048C, "Dari", "Afghanistan", "prs-AF"},
    {0x0801, "Arabic", "Iraq", "ar-IQ"},
    {0x0804, "Chinese", "People's Republic of China", "zh-CN"},
    {0x0807, "German", "Switzerland", "de-CH"},
    {0x0809, "English", "United Kingdom", "en-GB"},
    {0x080A, "Spanish", "Mexico", "es-MX"},
    {0x080C, "French", "Belgium", "fr-BE"},
    {0x0810, "Italian", "Switzerland", "it-CH"},
    {0x0813, "Dutch", "Belgium", "nl-BE"},
    {0x0814, "Norwegian, Nynorsk", "Norway", "nn-NO"},
    {0x0816, "Portuguese", "Portugal", "pt-PT"},
    {0x081A, "Serbian, Latin", "Serbia", "sr-Latn-CS"},
    {0x081D, "Swedish", "Finland", "sv-FI"},
    {0x082C, "Azerbaijani, Cyrillic", "Azerbaijan", "az-Cyrl-AZ"},
    {0x082E, "Lower Sorbian", "Germany", "dsb-DE"},
    {0x083B, "Sami, Northern", "Sweden", "se-SE"},
    {0x083C, "Irish", "Ireland", "ga-IE"},
    {0x083E, "Malay", "Brunei", "ms-BN"},
    {0x0843, "Uzbek, Cyrillic", "Uzbekistan", "uz-Cyrl-UZ"},
    {0x0845, "Bengali", "Bangladesh", "bn-BD"},
    {0x0850, "Mongolian, Traditional", "People's Republic of China", "mn-Mong-CN"},
    {0x085D, "Inuktitut, Latin", "Canada", "iu-Latn-CA"},
    {0x085F, "Tamazight, Latin", "Algeria", "tzm-Latn-DZ"},
    {0x086B, "Quechua", "Ecuador", "quz-EC"},
    {0x0C01, "Arabic", "Egypt", "ar-EG"},
    {0x0C04, "Chinese", "Hong Kong SAR", "zh-HK"},
    {0x0C07, "German", "Austria", "de-AT"},
    {0x0C09, "English", "Australia", "en-AU"},
    {0x0C0A, "Spanish, modern sort", "Spain", "es-ES"},
    {0x0C0C, "French", "Canada", "fr-CA"},
    {0x0C1A, "Serbian, Cyrillic", "Serbia", "sr-Cyrl-CS"},
    {0x0C3B, "Sami, Northern", "Finland", "se-FI"},
    {0x0C6B, "Quechua", "Peru", "quz-PE"},
    {0x1001, "Arabic", "Libya", "ar-LY"},
    {0x1004, "Chinese", "Singapore", "zh-SG"},
    {0x1007, "German", "Luxembourg", "de-LU"},
    {0x1009, "English", "Canada", "en-CA"},
    {0x100A, "Spanish", "Guatemala", "es-GT"},
    {0x100C, "French", "Switzerland", "fr-CH"},
    {0x101A, "Croatian, Latin", "Bosnia and Herzegovina", "hr-BA"},
    {0x103B, "Sami, Lule", "Norway", "smj-NO"},
    {0x1401, "Arabic", "Algeria", "ar-DZ"},
    {0x1404, "Chinese", "Macao SAR", "zh-MO"},
    {0x1407, "German", "Liechtenstein", "de-LI"},
    {0x1409, "English", "New Zealand", "en-NZ"},
    {0x140A, "Spanish", "Costa Rica", "es-CR"},
    {0x140C, "French", "Luxembourg", "fr-LU"},
    {0x141A, "Bosnian, Latin", "Bosnia and Herzegovina", "bs-Latn-BA"},
    {0x143B, "Sami, Lule", "Sweden", "smj-SE"},
    {0x1801, "Arabic", "Morocco", "ar-MA"},
    {0x1809, "English", "Ireland", "en-IE"},
    {0x180A, "Spanish", "Panama", "es-PA"},
    {0x180C, "French", "Monaco", "fr-MC"},
    {0x181A, "Serbian, Latin", "Bosnia and Herzegovina", "sr-Latn-BA"},
    {0x183B, "Sami, Southern", "Norway", "sma-NO"},
    {0x1C01, "Arabic", "Tunisia", "ar-TN"},
    {0x1C09, "English", "South Africa", "en-ZA"},
    {0x1C0A, "Spanish", "Dominican Republic", "es-DO"},
    {0x1C1A, "Serbian, Cyrillic", "Bosnia and Herzegovina", "sr-Cyrl-BA"},
    {0x1C3B, "Sami, Southern", "Sweden", "sma-SE"},
    {0x2001, "Arabic", "Oman", "ar-OM"},
    {0x2009, "English", "Jamaica", "en-JM"},
    {0x200A, "Spanish", "Venezuela", "es-VE"},
    {0x201A, "Bosnian, Cyrillic", "Bosnia and Herzegovina", "bs-Cyrl-BA"},
    {0x203B, "Sami, Skolt", "Finland", "sms-FI"},
    {0x2401, "Arabic", "Yemen", "ar-YE"},
    {0x2409, "English", "Caribbean", "en-029"},
    {0x240A, "Spanish", "Colombia", "es-CO"},
    {0x243B, "Sami, Inari", "Finland", "smn-FI"},
    {0x2801, "Arabic", "Syria", "ar-SY"},
    {0x2809, "English", "Belize", "en-BZ"},
    {0x280A, "Spanish", "Peru", "es-PE"},
    {0x2C01, "Arabic", "Jordan", "ar-JO"},
    {0x2C09, "English", "Trinidad and Tobago", "en-TT"},
    {0x2C0A, "Spanish", "Argentina", "es-AR"},
    {0x3001, "Arabic", "Lebanon", "ar-LB"},
    {0x3009, "English", "Zimbabwe", "en-ZW"},
    {0x300A, "Spanish", "Ecuador", "es-EC"},
    {0x3401, "Arabic", "Kuwait", "ar-KW"},
    {0x3409, "English", "Philippines", "en-PH"},
    {0x340A, "Spanish", "Chile", "es-CL"},
    {0x3801, "Arabic", "United Arab Emirates", "ar-AE"},
    {0x380A, "Spanish", "Uruguay", "es-UY"},
    {0x3C01, "Arabic", "Bahrain", "ar-BH"},
    {0x3C0A, "Spanish", "Paraguay", "es-PY"},
    {0x4001, "Arabic", "Qatar", "ar-QA"},
    {0x4009, "English", "India", "en-IN"},
    {0x400A, "Spanish", "Bolivia", "es-BO"},
    {0x4409, "English", "Malaysia", "en-MY"},
    {0x440A, "Spanish", "El Salvador", "es-SV"},
    {0x4809, "English", "Singapore", "en-SG"},
    {0x480A, "Spanish", "Honduras", "es-HN"},
    {0x4C0A, "Spanish", "Nicaragua", "es-NI"},
    {0x500A, "Spanish", "Puerto Rico", "es-PR"},
    {0x540A, "Spanish", "United States", "es-US"},
};

// Row keys are this prefix and the name ID: "NameMeanings.kNameID_6" for the PostScript name.
const char kNameIDPrefix[] = "NameMeanings.kNameID_";
// Name IDs 0 to 25 with no gaps. 15 has a row only so that the lookup succeeds, and NameID answers
// it with the shared reserved text.
const Entry kNameIDs[] = {
    {0, "Copyright notice"},
    {1, "Font family name"},
    {2, "Font subfamily name"},
    {3, "Unique font identifier"},
    {4, "Full font name"},
    {5, "Version string"},
    {6, "PostScript name"},
    {7, "Trademark"},
    {8, "Manufacturer name"},
    {9, "Designer"},
    {10, "Description"},
    {11, "URL of the vendor"},
    {12, "URL of the designer"},
    {13, "License description"},
    {14, "License information URL"},
    {15, "reserved"},
    {16, "Typographic family name"},
    {17, "Typographic subfamily name"},
    {18, "Compatible full name (Macintosh only)"},
    {19, "Sample text"},
    {20, "PostScript CID findfont name"},
    {21, "WWS family name"},
    {22, "WWS subfamily name"},
    {23, "Light background palette"},
    {24, "Dark background palette"},
    {25, "Variations PostScript name prefix"},
};

// A found row is translated under its prefix plus number; only Entry tables fit, so the language
// tables go through Language instead.
template <size_t N>
QString FromTable(const Entry (&table)[N], const char *prefix, int id,
                  const char *unknownKey, const char *unknown)
{
    if (const Entry *entry = Find(table, id))
        return Numbered(prefix, id, entry->text);
    // Any id without a row, gaps included, takes the table's shared unknown text.
    return Tr(unknownKey, unknown);
}

} // namespace

// Platform 3 gives "Windows" or its translation; 5 or -1 give "unknown platform".
QString Platform(int platformID)
{
    return FromTable(kPlatforms, kPlatformPrefix, platformID, kUnknownPlatformKey, kUnknownPlatform);
}

// The table is chosen by platform: Macintosh encoding 0 gives "Roman" and Windows encoding 1 gives
// "Unicode BMP".
QString Encoding(int platformID, int encodingID)
{
    switch (platformID) {
    case 0:
        return FromTable(kUnicodeEncodings, kUnicodeEncodingPrefix, encodingID,
                         kUnknownEncodingKey, kUnknownEncoding);
    case 1:
        return FromTable(kMacEncodings, kMacEncodingPrefix, encodingID,
                         kUnknownEncodingKey, kUnknownEncoding);
    case 2:
        return FromTable(kIsoEncodings, kIsoEncodingPrefix, encodingID,
                         kUnknownEncodingKey, kUnknownEncoding);
    case 3:
        // Windows encodings 7 to 9 are reserved rather than unknown, while 11 is unknown.
        if (encodingID >= 7 && encodingID <= 9)
            return Tr(kReservedKey, kReserved);
        return FromTable(kWindowsEncodings, kWindowsEncodingPrefix, encodingID,
                         kUnknownEncodingKey, kUnknownEncoding);
    case 4:
        // Any platform 4 encoding from 0 to 255 is the compatibility mapping; 256 or a negative
        // one falls through to unknown.
        if (encodingID >= 0 && encodingID <= 255)
            return Tr(kWindowsCompatibilityKey, kWindowsCompatibility);
        break;
    }
    // Platforms other than 0 to 4, and unmatched platform 4 encodings, end here.
    return Tr(kUnknownEncodingKey, kUnknownEncoding);
}

// Tag-record IDs are answered for any platform, so 0x8001 on a Windows record gives "language
// given by language-tag record 1". Otherwise the Unicode platform knows only language 0, Macintosh
// and Windows answer "name, tag" from their tables, and the ISO platform and any other platform
// give unknown language.
QString Language(int platformID, int languageID)
{
    // A format 1 table may point any platform's records at a language tag.
    if (languageID >= 0x8000 && languageID <= 0xFFFF)
        return Tr(kLanguageTagRecordKey, kLanguageTagRecord).arg(languageID - 0x8000);
    // Only IDs outside the tag-record range are read per platform.
    switch (platformID) {
    case 0:
        if (languageID == 0)
            return Tr(kNoLanguageKey, kNoLanguage);
        break;
    case 1:
        if (const TaggedLanguage *entry = Find(kMacLanguages, languageID)) {
            // Empty both without a translation loaded and where the locale data lack the language.
            const QString local = LocalName(entry->tag);
            // Macintosh 0 shows "English, en" with no translation, or the locale data's name for
            // "en" with one.
            return QStringLiteral("%1, %2").arg(local.isEmpty() ? QString::fromUtf8(entry->language) : local,
                                                QLatin1String(entry->tag));
        }
        break;
    case 3:
        if (const WindowsLanguage *entry = Find(kWindowsLanguages, languageID)) {
            // Spanish of Spain comes twice, told apart by the sort order.
            const QString local = LocalName(languageID == kSpanishTraditionalSort ? "es-ES-u-co-trad" : entry->tag);
            // Without a local name the registry's language and region are joined, so 0x0409 shows
            // "English (United States), en-US".
            const QString name = local.isEmpty() ? QStringLiteral("%1 (%2)").arg(QString::fromUtf8(entry->language),
                                                                                QString::fromUtf8(entry->region))
                                                 : local;
            // The tag is appended in every case, so two entries with one shown name stay apart.
            return QStringLiteral("%1, %2").arg(name, QLatin1String(entry->tag));
        }
        break;
    }
    return Tr(kUnknownLanguageKey, kUnknownLanguage);
}

// ID 15 has a row but answers with the shared reserved text, like IDs 26 to 255. IDs 256 to 32767,
// such as 300, are font-specific. Negative IDs and IDs above 32767 are unknown.
QString NameID(int nameID)
{
    if (const Entry *entry = Find(kNameIDs, nameID)) {
        if (nameID == 15)
            return Tr(kReservedKey, kReserved);
        return Numbered(kNameIDPrefix, nameID, entry->text);
    }
    if (nameID >= 26 && nameID <= 255)
        return Tr(kReservedKey, kReserved);
    if (nameID >= 256 && nameID <= 32767)
        return Tr(kFontSpecificKey, kFontSpecific);
    return Tr(kUnknownNameIDKey, kUnknownNameID);
}

// True only for IDs with a row in the Windows table, as the unknown-language rule requires;
// tag-record IDs are never in it.
bool IsRegisteredWindowsLanguage(int languageID)
{
    return Find(kWindowsLanguages, languageID) != nullptr;
}

// Every translation id this file can ask for: the fixed keys, then prefix plus number for each row
// of the Entry tables. The language tables add none, as their names are not looked up by key.
QStringList TranslationIds()
{
    QStringList ids = {
        QLatin1String(kReservedKey), QLatin1String(kFontSpecificKey),
        QLatin1String(kUnknownPlatformKey), QLatin1String(kUnknownEncodingKey),
        QLatin1String(kUnknownLanguageKey), QLatin1String(kUnknownNameIDKey),
        QLatin1String(kLanguageTagRecordKey), QLatin1String(kNoLanguageKey),
        QLatin1String(kWindowsCompatibilityKey), QLatin1String(kNamesLanguageKey),
    };
    // Takes any Entry table and builds ids in the same prefix-and-number form as Numbered.
    const auto add = [&ids](const char *prefix, const auto &table) {
        for (const Entry &entry : table)
            ids << QLatin1String(prefix) + QString::number(entry.id);
    };
    add(kPlatformPrefix, kPlatforms);
    add(kUnicodeEncodingPrefix, kUnicodeEncodings);
    add(kMacEncodingPrefix, kMacEncodings);
    add(kIsoEncodingPrefix, kIsoEncodings);
    add(kWindowsEncodingPrefix, kWindowsEncodings);
    // Name IDs are added apart so that 15 is left out; its row answers with the reserved key,
    // which is already listed.
    for (const Entry &entry : kNameIDs) {
        if (entry.id != 15)
            ids << QLatin1String(kNameIDPrefix) + QString::number(entry.id);
    }
    return ids;
}

} // namespace NameMeanings
