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
