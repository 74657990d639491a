// One test of what counts as a number, for grids, exports and reports alike.
#include "platform/rtl/NumericValue.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>

TEST(NumericValue, IntegersAndFloatsOfEveryWidthAreNumbersFlagsAndTextsAreNot)
{
    struct Case { QVariant value; bool numeric; };
    const Case cases[] = {
        {QVariant::fromValue<short>(1), true},      {QVariant::fromValue<ushort>(1), true},
        {QVariant(1), true},                        {QVariant(1u), true},
        {QVariant::fromValue<long>(1), true},       {QVariant::fromValue<ulong>(1), true},
        {QVariant(qint64(1) << 40), true},          {QVariant(quint64(1) << 40), true},
        {QVariant(1.5f), true},                     {QVariant(1.5), true},
        {QVariant(true), false},                    {QVariant(QStringLiteral("12")), false},
        {QVariant(QDate(2024, 1, 1)), false},       {QVariant(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isNumeric(c.value), c.numeric) << c.value.typeName();
}
