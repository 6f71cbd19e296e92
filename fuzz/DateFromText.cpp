#include "FuzzInput.h"
#include "core/data/ShortDate.h"

// The date as typed into the window's date fields, and as the command lines take it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzText(data, size);
    const QDate reference(2027, 3, 1);
    const QDate typed = DateFromTypedText(text, reference);
    const QDate shortDate = DateFromShortText(text);
    for (const QDate& date : {typed, shortDate}) {
        if (!date.isValid())
            continue;
        FUZZ_CHECK(date.year() >= 1 && date.year() <= 9999);
        // What the program writes it reads back as the same day.
        FUZZ_CHECK(DateFromShortText(ShortDateText(date)) == date);
        FUZZ_CHECK(DateFromTypedText(ShortDateText(date), reference) == date);
    }
    // The short form is one of the forms a date field takes.
    if (shortDate.isValid())
        FUZZ_CHECK(typed == shortDate);
    return 0;
}
