#include "framework/clientruntime/setRegionalUnt.h"

#include "platform/rtl/Formats.h"

#include <QLocale>

void setConfiguracionRegional()
{
    setFormatSettings(FormatSettings::defaults());
    // Qt's own editors (spin boxes, date edits) read the default locale; Spanish of
    // Mexico writes 1,234.56 like the process formats.
    QLocale locale(QLocale::Spanish, QLocale::Mexico);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(locale);
}

namespace {
// Applied as the library loads, before any module formats a value.
const bool g_applied = (setConfiguracionRegional(), true);
} // namespace
