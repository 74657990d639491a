#pragma once
// Home opened against the stand-in with a small menu: two modules ("Contabilidad" with
// "Informes", "Gestión Salud" with "Configuración"), programs in "Configuración",
// "Contabilidad" and "Informes" (two shown modally), and one favourite.
#include "testing/moduletest/ModuleFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "shell/common/UpdateThreadUnt.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDateTime>
#include <QSettings>

namespace hometest {

inline std::string s(const QString& q) { return q.toStdString(); }

// The date of folder 3's diagram.
inline QDateTime diagramDate() { return QDateTime(QDate(2024, 3, 5), QTime(10, 30, 0), Qt::UTC); }

inline QByteArray menuReply()
{
    using formdriver::Reply;
    return Reply()
        .table(QStringLiteral("result"),
               {"CarpetaId:I", "ItemMenuId:I", "ProgramaId:I", "NombreItm", "Descripcion", "Icono", "Separador:S1",
                "CodigoProg", "TipoPrgId:I", "FormMenu", "FormClass", "Parametros:M", "FormModal:S1", "OrdenId:I"},
               {{3, 12, 12, "Parámetros Salud", "Catálogos de salud", "settings", "", "HEALTHSETTINGS.BPL", 2, "",
                 "TfrmHealthSettingsView", "MODULO=4\nVISTA=2", "N", 1},
                {3, 13, 13, "Cierre del día", "", "", "S", "CIERRE.BPL", 2, "TfrmCierreDia", "TfrmCierreOtro", "", "S", 2},
                {1, 20, 20, "Comprobantes", "Comprobantes contables", "list", "", "ACCOUNTINGVOUCHERS.BPL", 2, "",
                 "TfrmAccountingVouchersView", "", "N", 1},
                {7, 30, 30, "Informe diario", "", "", "", "INFORMES.BPL", 2, "TfrmInformeDia", "TfrmInformeOtro",
                 "FECHA=HOY", "S", 1},
                {9999, 20, 20, "Mis comprobantes", "", "list", "", "ACCOUNTINGVOUCHERS.BPL", 2, "",
                 "TfrmAccountingVouchersView", "", "N", 1}})
        .table(QStringLiteral("Estructura"), {"CarpetaId:I", "PadreId:I", "NombreItm", "OrdenId:I", "FechaMod:D"},
               {{4, 0, "Gestión Salud", 2, QVariant()},
                {3, 4, "Configuración", 1, diagramDate()},
                {1, 0, "Contabilidad", 1, QVariant()},
                {7, 1, "Informes", 1, QVariant()}});
}

class HomeTest : public moduletest::ModuleFixture {
protected:
    HomeTest() : ModuleFixture(QStringLiteral("HOME.BPL")) {}
    void SetUp() override
    {
        ModuleFixture::SetUp();
        // This test's remembered values only.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
        picklists::install();
        for (const char* cls : {"TfrmHealthSettingsView", "TfrmAccountingVouchersView", "TfrmCierreDia", "TfrmInformeDia"})
            picklists::installDouble(QString::fromLatin1(cls));
        picklists::reset();
        TUpdateThread::setWaitTimes(60000, 300000);   // no check unless a test asks
        dm->svrParams().setValue(QStringLiteral("NombreUsr"), QStringLiteral("ANA PEREZ"));
        reply(QStringLiteral("TConsole.getMenuApp"), menuReply());
        reply(QStringLiteral("TConsole.getPermisosPrg"), formdriver::Reply().value(QStringLiteral("result"), QStringLiteral("RUN=S,PER=S")));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        TUpdateThread::setWaitTimes(2000, 300000);
    }
    TfrmBase* openHome() { return open(QStringLiteral("TfrmHome")); }
};

} // namespace hometest
