#include "platform/rtl/StringList.h"
#include "platform/rtl/Exceptions.h"

#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(StringList, NameValueLinesIgnoreCase)
{
    StringList p;
    p.add("Operacion=1");
    p.add("EmpresaId=5");
    p.add("sin separador");
    p.add("Url=a=b");
    EXPECT_EQ(p.values("operacion"), "1");
    EXPECT_EQ(p.values("URL"), "a=b");
    EXPECT_EQ(p.values("falta"), "");
    EXPECT_EQ(p.indexOfName("EMPRESAID"), 1);
    EXPECT_EQ(p.indexOfName("sin separador"), -1);
    EXPECT_EQ(p.names(2), "");
    p.setValue("EMPRESAID", "7");
    EXPECT_EQ(p[1], "EMPRESAID=7");
    p.setValue("Nuevo", "x");
    EXPECT_EQ(p[4], "Nuevo=x");
    p.setValue("operacion", ""); // an empty value removes the line
    EXPECT_EQ(p.indexOfName("Operacion"), -1);
    EXPECT_EQ(p.count(), 4);
    EXPECT_EQ(p.indexOf("SIN SEPARADOR"), 1);
    EXPECT_THROW(p.strings(9), AppError);
}

TEST(StringList, ObjectsRideOnLines)
{
    QObject a, b;
    StringList p;
    p.add("x=1");
    p.addObject("Tabla", &a);
    p.insertObject(0, "Otra", &b);
    EXPECT_EQ(p.objects(2), &a);
    EXPECT_EQ(p.objects(0), &b);
    EXPECT_EQ(p.objects(1), nullptr);
    EXPECT_EQ(p.indexOfObject(&a), 2);
}

TEST(StringList, TextSplitsOnAnyLineBreak)
{
    StringList l;
    l.setText("a\r\nb\nc\rd\n");
    EXPECT_EQ(l.toStringList(), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(l.text(), "a\r\nb\r\nc\r\nd\r\n");
    l.setText("uno\n\ndos");
    EXPECT_EQ(l.toStringList(), QStringList({"uno", "", "dos"}));
    l.setText("");
    EXPECT_EQ(l.count(), 0);
}

TEST(StringList, CommaTextFollowsThePlatformRules)
{
    struct Case { const char* text; QStringList items; };
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"srv1,srv2 x", {"srv1", "srv2", "x"}},             // unquoted blanks split
        {"\"srv2 x\",y", {"srv2 x", "y"}},
        {"\"di\"\"jo\",z", {"di\"jo", "z"}},
        {"  a ,  b  ", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        StringList l;
        l.setCommaText(QString::fromUtf8(c.text));
        EXPECT_EQ(l.toStringList(), c.items) << c.text;
    }
    StringList out({"a b", "c", "d,e", "f\"g", ""});
    EXPECT_EQ(out.commaText(), "\"a b\",c,\"d,e\",\"f\"\"g\",");
    StringList back;
    back.setCommaText(out.commaText());
    EXPECT_EQ(back, out);
    EXPECT_EQ(StringList({""}).commaText(), "\"\"");

    StringList strict;
    strict.setDelimiter(QLatin1Char(';'));
    strict.setStrictDelimiter(true);
    strict.setDelimitedText("a b;c");
    EXPECT_EQ(strict.toStringList(), QStringList({"a b", "c"}));
}

TEST(StringList, SortedListsFindAndRefuseDuplicates)
{
    StringList l;
    l.setSorted(true);
    l.add("pera");
    l.add("Manzana");
    l.add("banano");
    l.add("PERA");
    EXPECT_EQ(l.toStringList(), QStringList({"banano", "Manzana", "pera"}));
    int at = -1;
    EXPECT_TRUE(l.find("MANZANA", at));
    EXPECT_EQ(at, 1);
    EXPECT_FALSE(l.find("coco", at));
    EXPECT_EQ(at, 1);
    l.setDuplicates(StringList::Duplicates::Error);
    EXPECT_THROW(l.add("Banano"), AppError);
    EXPECT_THROW(l.insert(0, "x"), AppError);
}

TEST(StringList, FilesKeepTheirText)
{
    QTemporaryDir dir;
    const QString f = dir.filePath("l.txt");
    StringList l({"Camión", "niño"});
    l.saveToFile(f);
    StringList r;
    r.loadFromFile(f);
    EXPECT_EQ(r, l);
    QFile latin(dir.filePath("latin.txt"));
    ASSERT_TRUE(latin.open(QIODevice::WriteOnly));
    latin.write("Cami\xF3n\r\n");
    latin.close();
    r.loadFromFile(latin.fileName());
    EXPECT_EQ(r.toStringList(), QStringList({"Camión"}));
    EXPECT_THROW(r.loadFromFile(dir.filePath("falta.txt")), FileError);
}
