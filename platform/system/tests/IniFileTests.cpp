#include "platform/system/IniFile.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray readAll(const QString& f)
{
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
void writeAll(const QString& f, const QByteArray& data)
{
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}
} // namespace

TEST(IniFile, ReadsRawValuesWithoutRegardToCase)
{
    QTemporaryDir tmp;
    const QString f = tmp.filePath("q.ini");
    writeAll(f, "; comentario\r\n[SERVER]\r\nServer = 10.0.0.5 \r\nServerList=srv1,srv2 x\r\nTCPPort=\r\n"
                "Quoted=\"a;b\"\r\nServer=duplicado\r\n\r\n[client]\r\nEnterAsTab=NO\r\n");
    const IniFile ini(f);
    EXPECT_EQ(ini.readString("server", "SERVER", "x"), "10.0.0.5");
    EXPECT_EQ(ini.readString("SERVER", "ServerList", "x"), "srv1,srv2 x");
    EXPECT_EQ(ini.readString("SERVER", "TCPPort", "11221"), "");
    EXPECT_EQ(ini.readString("SERVER", "Quoted", ""), "\"a;b\"");
    EXPECT_EQ(ini.readString("CLIENT", "enterastab", "SI"), "NO");
    EXPECT_EQ(ini.readString("CLIENT", "Falta", "SI"), "SI");
    EXPECT_EQ(ini.readString("OTRA", "Server", "def"), "def");
    EXPECT_EQ(IniFile(tmp.filePath("no.ini")).readString("A", "B", "def"), "def");
    EXPECT_EQ(ini.readSections(), QStringList({"SERVER", "client"}));
    EXPECT_EQ(ini.readSection("SERVER"), QStringList({"Server", "ServerList", "TCPPort", "Quoted"}));
    EXPECT_TRUE(ini.valueExists("Client", "EnterAsTab"));
    EXPECT_FALSE(ini.sectionExists("CREDIBANCO"));
}

TEST(IniFile, WritesTouchOnlyTheirLine)
{
    QTemporaryDir tmp;
    const QString f = tmp.filePath("q.ini");
    const QByteArray before = "[SERVER]\r\nServer=a\r\nServerList=srv1,srv2 x\r\n\r\n[CLIENT]\r\nEnterAsTab=SI\r\n";
    writeAll(f, before);
    IniFile ini(f);

    ini.writeString("server", "SERVER", "b");
    EXPECT_EQ(readAll(f), QByteArray(before).replace("Server=a", "Server=b"));

    ini.writeString("SERVER", "UpdateId", "7");
    EXPECT_EQ(readAll(f), "[SERVER]\r\nServer=b\r\nServerList=srv1,srv2 x\r\nUpdateId=7\r\n\r\n[CLIENT]\r\nEnterAsTab=SI\r\n");

    ini.writeString("CREDIBANCO", "Path", "C:\\Cred\r\nx");
    EXPECT_TRUE(readAll(f).endsWith("EnterAsTab=SI\r\n[CREDIBANCO]\r\nPath=C:\\Cred x\r\n"));
    EXPECT_EQ(ini.readString("CREDIBANCO", "Path", ""), "C:\\Cred x");

    ini.deleteKey("SERVER", "UpdateId");
    ini.eraseSection("CREDIBANCO");
    EXPECT_EQ(readAll(f), QByteArray(before).replace("Server=a", "Server=b"));
}

TEST(IniFile, KeepsEncodingAndLineEnds)
{
    QTemporaryDir tmp;
    const QString latin = tmp.filePath("latin.ini");
    writeAll(latin, "[A]\nNombre=Cami\xF3n\nX=1");
    IniFile a(latin);
    EXPECT_EQ(a.readString("A", "Nombre", ""), "Camión");
    a.writeString("A", "X", "Ñ");
    EXPECT_EQ(readAll(latin), "[A]\nNombre=Cami\xF3n\nX=\xD1");

    const QString utf = tmp.filePath("utf.ini");
    writeAll(utf, "\xEF\xBB\xBF[A]\r\nNombre=Camión\r\n");
    IniFile b(utf);
    EXPECT_EQ(b.readString("A", "Nombre", ""), "Camión");
    b.writeString("B", "Año", "2024");
    EXPECT_EQ(readAll(utf), "\xEF\xBB\xBF[A]\r\nNombre=Camión\r\n[B]\r\nAño=2024\r\n");

    const QString fresh = tmp.filePath("nuevo.ini");
    IniFile(fresh).writeInteger("S", "N", 5);
    EXPECT_EQ(readAll(fresh), "[S]\r\nN=5\r\n");
    EXPECT_EQ(IniFile(fresh).readInteger("S", "N", 0), 5);
    EXPECT_TRUE(IniFile(fresh).readBool("S", "N", false));

    EXPECT_THROW(IniFile(tmp.filePath("falta/x.ini")).writeString("S", "K", "V"), FileError);
}

TEST(IniFile, WritesOnlyWhatReadsBackTheSame)
{
    QTemporaryDir tmp;
    const QString latin = tmp.filePath("latin.ini");
    writeAll(latin, "[A]\r\nNombre=Cami\xF3n\r\n");
    const QByteArray before = readAll(latin);
    IniFile ini(latin);

    struct Refused { const char* section; const char* key; const char* value; };
    const Refused refused[] = {
        {"A", "=x", "1"}, {"A", "a=b", "1"}, {"A", ";clave", "1"}, {"A", "[clave", "1"}, {"A", " ;clave", "1"},
        {"A", "", "1"}, {"A", "  ", "1"}, {"Sec]cion", "k", "1"}, {"A", "linea\nnueva", "1"}, {"A\rB", "k", "1"},
        {"A", "k", "\xe4\xb8\xad"}, {"\xe4\xb8\xad", "k", "1"}, {"A", "\xe2\x82\xb9", "1"},
    };
    for (const Refused& r : refused) {
        EXPECT_THROW(ini.writeString(QString::fromUtf8(r.section), QString::fromUtf8(r.key), QString::fromUtf8(r.value)),
                     AppError)
            << r.section << " / " << r.key;
    }
    EXPECT_EQ(readAll(latin), before) << "a refused write leaves the file as it was";
    try {
        ini.writeString("A", "Clave", QString::fromUtf8("\xe4\xb8\xad"));
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QString("No se puede guardar en \"%1\": el valor de \"Clave\" tiene caracteres que la "
                                       "codificación del archivo (Windows-1252) no admite").arg(latin));
    }

    // What the file can hold reads back as written.
    struct Kept { const char* section; const char* key; const char* value; };
    const Kept kept[] = {
        {"A", "Formula", "a=b;c"}, {"A", "Ruta", "C:\\Datos\\[x]"}, {"Con espacio", "Clave con espacio", "v"},
        {"A", "Moneda", "\xe2\x82\xac 1.000"}, {"A", "Nombre", "Cami\xc3\xb3n \xc3\x91"}, {"[A", "k", "1"},
    };
    for (const Kept& k : kept) {
        ini.writeString(QString::fromUtf8(k.section), QString::fromUtf8(k.key), QString::fromUtf8(k.value));
        EXPECT_EQ(ini.readString(QString::fromUtf8(k.section), QString::fromUtf8(k.key), "?"), QString::fromUtf8(k.value))
            << k.section << " / " << k.key;
    }
    // The euro sign is a Windows-1252 byte; blanks around names do not count.
    EXPECT_TRUE(readAll(latin).contains("Moneda=\x80 1.000\r\n"));
    ini.writeString(" A ", " Formula ", "x");
    EXPECT_EQ(ini.readString("A", "Formula", "?"), "x");
    EXPECT_EQ(ini.readSection("A").count("Formula"), 1);

    // A UTF-8 file takes any character.
    const QString utf = tmp.filePath("utf.ini");
    writeAll(utf, "\xEF\xBB\xBF[A]\r\n");
    IniFile u(utf);
    u.writeString("A", "Nombre", QString::fromUtf8("\xe4\xb8\xad"));
    EXPECT_EQ(u.readString("A", "Nombre", ""), QString::fromUtf8("\xe4\xb8\xad"));
    // A name that opens with a byte-order mark keeps it: the line is not read as a section.
    const QString marked = QChar(0xFEFF) + QStringLiteral("[k");
    u.writeString("", marked, "v");
    EXPECT_EQ(u.readString("", marked, "?"), "v");
    EXPECT_EQ(u.readSection("A"), QStringList{"Nombre"});
}
