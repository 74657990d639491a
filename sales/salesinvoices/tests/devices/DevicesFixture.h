#pragma once
// What the card dialog's and the price checker's tests start from: the module fixture
// over "SALESINVOICES.BPL" (no doubles in their place), this workstation's name and the
// session user's login code, and a copy of the card network's stand-in client in the
// test's folder named by the program's ini, waiting at most two seconds for an answer.
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/system/IniFile.h"
#include "platform/system/SystemInfo.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFile>

#include <string>

namespace salesdev {

using formdriver::Reply;
namespace fd = formdriver;

inline std::string s(const QString& q) { return q.toStdString(); }

class DevicesFixture : public moduletest::ModuleFixture {
protected:
    DevicesFixture() : ModuleFixture(QStringLiteral("SALESINVOICES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        SystemInfo::setComputerName(QStringLiteral("CAJAPRINCIPAL2"));
        sessionRow(QStringLiteral("CodigoUsr"), QStringLiteral("VENDEDORPRINCIPAL"));
        cliente = folder.filePath(QStringLiteral("credibanco"));
        const QDir source(QStringLiteral(QUORLA_FAKE_CARD_CLIENT));
        ASSERT_TRUE(QDir().mkpath(cliente + QStringLiteral("/resource")));
        for (const char* f : {"fake-client.sh", "resource/TCPIP.INI", "resource/functionsFields.ini"})
            ASSERT_TRUE(QFile::copy(source.filePath(QLatin1String(f)), QDir(cliente).filePath(QLatin1String(f)))) << f;
        IniFile ini(getProgramIniFile());
        ini.writeString(QStringLiteral("CREDIBANCO"), QStringLiteral("Path"), cliente);
        ini.writeString(QStringLiteral("CREDIBANCO"), QStringLiteral("Programa"), QStringLiteral("sh"));
        ini.writeString(QStringLiteral("CREDIBANCO"), QStringLiteral("Argumentos"), QStringLiteral("fake-client.sh"));
        ini.writeString(QStringLiteral("CREDIBANCO"), QStringLiteral("TiempoEspera"), QStringLiteral("2"));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        SystemInfo::setComputerName(QString());
    }
    // What the stand-in client prints after the request (lines; "ESPERAR n" waits).
    void respuesta(const QStringList& lines)
    {
        QFile f(QDir(cliente).filePath(QStringLiteral("respuesta.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
    }
    void inputFields(const QString& codes)
    {
        QFile f(QDir(cliente).filePath(QStringLiteral("resource/functionsFields.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("INPUT_FIELDS_01=" + codes + "\r\nOUTPUT_FIELDS_01=48,1,40,41,47,43,44,45,46,49,50,79,54\r\n").toUtf8());
    }

    QString cliente;
};

} // namespace salesdev
