// Scripts over the platform's own editors: Tag, typed values and dates come
// from the editors' common base, not from Qt properties.
#include "ScriptTestSupport.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(ScriptEditors, TagValueAndDateOfPlatformEditors)
{
    QWidget form;
    auto* edCuenta = new TextEdit(&form, QStringLiteral("edCuenta"));
    auto* edValor = new CalcEdit(&form, QStringLiteral("edValor"));
    auto* edFecha = new DateEdit(&form, QStringLiteral("edFecha"));
    edCuenta->setTag(15);
    edValor->setValue(12.5);
    PrintingEngine p;
    for (QWidget* w : {static_cast<QWidget*>(edCuenta), static_cast<QWidget*>(edValor), static_cast<QWidget*>(edFecha)})
        p.engine->addObject(w->objectName(), w);

    EXPECT_EQ(p.run(QStringLiteral(
                  "begin\n"
                  "  Print(edCuenta.Tag); edCuenta.Tag := 0; Print(edCuenta is TEdit);\n"
                  "  Print(edValor.Value * 2); edValor.Value := 3.25;\n"
                  "  Print(edFecha.Date = 0); edFecha.Date := EncodeDate(2024, 6, 30);\n"
                  "end.")),
              QStringLiteral("15|True|25|True"));
    EXPECT_EQ(edCuenta->Tag(), 0);
    EXPECT_DOUBLE_EQ(edValor->Value(), 3.25);
    EXPECT_EQ(edFecha->Date(), naive::dateTime(2024, 6, 30));
}
