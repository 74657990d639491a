// The search dialog's criteria as the list reads them, and the import form: the
// template, a file sent as it is with the refused rows listed on request.
#include "payroll/payrollevents/tests/EventsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace evtest {
namespace {

class SearchTest : public EventsFixture {
protected:
    TfrmBase* buscar() { return open(QStringLiteral("TfrmPayrollEventsFind")); }
    QStringList aceptar(TfrmBase* f)
    {
        fd::clickButton(f, QStringLiteral("btAceptar"));
        return results(QStringLiteral("TfrmPayrollEventsFind"));
    }
};

TEST_F(SearchTest, TheCriteriaCarryTheDatesTheIdsAndTheState)
{
    TfrmBase* f = buscar();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Buscar Novedades"));
    EXPECT_EQ(aceptar(f), (QStringList{"FECHAINI=14/02/2024", "TERCEROID=0", "CONCEPTOID=0", "ESTADO=AC"}));

    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NumeroNit:S20", "NombreTerc"}, {{77, "1020", "ANA PEREZ"}}));
    reply(QStringLiteral("TNomina.getConceptoXCod"),
          Reply().table("result", {"ConceptoId:I", "CodigoConc:S10", "NombreConc"}, {{5, "105", "PRESTAMO"}}));
    f = buscar();
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("1020")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QStringLiteral("105")), QString());
    find<ImageComboBox>(f, QStringLiteral("cbEstado"))->setItemIndex(0);
    find<SpinEdit>(f, QStringLiteral("edRegistros"))->setValue(50);
    find<DateEdit>(f, QStringLiteral("edFechaIni"))->clear();
    EXPECT_EQ(aceptar(f), (QStringList{"TERCEROID=77", "CONCEPTOID=5", "REGISTROS=50"}));

    // Unknown codes are refused with their own texts.
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    reply(QStringLiteral("TNomina.getConceptoXCod"), Reply().table("result", {"ConceptoId:I", "NombreConc"}, {}));
    f = buscar();
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("999")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    f->Close(mrCancel);
    f = buscar();
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QStringLiteral("XX")),
              QStringLiteral("El Concepto especificado no es un concepto de liquidación válido"));
    f->Close(mrCancel);
}

TEST_F(SearchTest, TheListReloadsWithTheDialogsCriteria)
{
    CatalogListForm* list = openList();
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NumeroNit:S20", "NombreTerc"}, {{77, "1020", "ANA PEREZ"}}));
    onModal(QStringLiteral("TfrmPayrollEventsFind"), [](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("1020")), QString());
        find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(2);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
    const auto sent = calls(QStringLiteral("TNomina.getNovedadesLiq"));
    ASSERT_EQ(sent.size(), 2);
    const QList<QVariantMap> rows = fd::tableRows(sent[1].param(QStringLiteral("Params")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("TerceroId")).toInt(), 77);
    EXPECT_EQ(rows.first().value(QStringLiteral("Estado")).toString(), QStringLiteral("CE"));
}

class ImportTest : public EventsFixture {};

TEST_F(ImportTest, TheTemplateAndAFileWithTheRefusedRowsListed)
{
    auto* form = dynamic_cast<CatalogImportForm*>(open(QStringLiteral("TfrmPayrollEventsCarg")));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Cargar Novedades Nómina"));
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    EXPECT_EQ(form->lbPlanoClick(), GetTempDirectory() + QStringLiteral("NovedadesLiq_1.xlsx"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=PayrollEventsCarg.xlsx"});

    const QByteArray contenido("1020\t105\t50000\r\n1021\t105\t60000\r\n123\t105\t1\r\n");
    const QString path = folder.path() + QStringLiteral("/novedades.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    StandInReply r = StandInReply::object(Reply()
                                              .table("result", kNovedadCols, {novedad(40, "AC"), novedad(41, "AC")})
                                              .table("Errados", {"NumeroNit", "msgError"}, {{"123", "No existe"}}));
    r.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.cargarNovedadesLiq"), r);
    form->edOrigen->setText(path);
    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(form, QStringLiteral("acCargar")));
    const auto sent = calls(QStringLiteral("TNomina.cargarNovedadesLiq"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().uploads.value(0).first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.first().uploads.value(0).second, contenido);
    EXPECT_EQ(messages.entries().front().text,
              QStringLiteral("Se cargaron 2 Novedades correctamente y se intento cargar 1 Novedad(es) que presenta(n) "
                             "error(es) al cargue. Desea ver el detalle de las Novedades que no fueron cargados?"));
    const QString log = GetTempDirectory() + QStringLiteral("Cargue_Registros_1.txt");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("123  => No existe\r\n"));
    // The list names employees and their faults: the user's alone.
    EXPECT_EQ(QFileInfo(log).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    const QStringList devueltos = results(QStringLiteral("TfrmPayrollEventsCarg"));
    ASSERT_FALSE(devueltos.isEmpty());
    EXPECT_TRUE(devueltos.first().startsWith(QStringLiteral("Novedades"))) << devueltos.first().toStdString();
}

} // namespace
} // namespace evtest
