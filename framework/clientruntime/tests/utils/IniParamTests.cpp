#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray readAll(const QString& f)
{
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProgramIni : ::testing::Test {
    QTemporaryDir tmp;
    void SetUp() override
    {
        ProgramFolder::setPath(tmp.path());
        ProgramFolder::setProgramName("Quorla");
    }
    void TearDown() override
    {
        ProgramFolder::setPath(QString());
        ProgramFolder::setProgramName(QString());
    }
};
} // namespace

TEST_F(ProgramIni, ReadsRawValuesAndDefaults)
{
    const QString ini = getProgramIniFile();
    EXPECT_EQ(ini, tmp.path() + "/Quorla.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SERVER]\r\nServer=10.1.1.1\r\nServerList=srv1,srv2 x\r\nTCPPort=\r\n");
    f.close();
    EXPECT_EQ(getIniParam("SERVER", "ServerList", ini, ""), "srv1,srv2 x");
    EXPECT_EQ(getIniParam("SERVER", "TCPPort", ini, "11221"), "11221");
    EXPECT_EQ(getIniParam("server", "server", ini, ""), "10.1.1.1");
    EXPECT_EQ(getIniParam("CLIENT", "EnterAsTab", ini, "SI"), "SI");
    EXPECT_EQ(getIniParam("SERVER", "Server", "Quorla.ini", ""), "10.1.1.1"); // beside the program
    EXPECT_EQ(getIniParam("X", "Y", "Balanza.ini", "def"), "def");
}

TEST_F(ProgramIni, WritingLeavesOtherSectionsByteIdentical)
{
    const QString ini = getProgramIniFile();
    const QByteArray server = "[SERVER]\r\nServer=a\r\n; puerto\r\nTCPPort=11221\r\n\r\n";
    const QByteArray other = "[CREDIBANCO]\r\nPath=C:\\cred\r\n";
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(server + "[CLIENT]\r\nEnterAsTab=SI\r\n\r\n" + other);
    f.close();
    setIniParam("CLIENT", "EnterAsTab", "NO", ini);
    setIniParam("CLIENT", "Tema", "Azul", ini);
    EXPECT_EQ(readAll(ini), server + "[CLIENT]\r\nEnterAsTab=NO\r\nTema=Azul\r\n\r\n" + other);

    setIniParam("SERVER", "UpdateId", "12", "Nuevo.ini");
    EXPECT_EQ(getIniParam("SERVER", "UpdateId", tmp.path() + "/Nuevo.ini", ""), "12");
}
