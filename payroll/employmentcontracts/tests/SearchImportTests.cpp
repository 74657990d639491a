// The contract search dialog (its criteria lines, its code checks) and the import of
// contracts from a flat file or the clipboard, opened from the list.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace emptest {
namespace {

class SearchTest : public EmploymentFixture {
protected:
    void SetUp() override
    {
        EmploymentFixture::SetUp();
        reply(QStringLiteral("TNomina.getTiposNomina"),
              Reply().table("result", {"TipoNomId:I", "NombreTNom"}, {{2, "QUINCENAL"}, {3, "MENSUAL"}}));
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table("result", {"TerceroId:I", "NumeroNit:S20", "NombreTerc"}, {{77, "1020", "ANA PEREZ"}}));
        reply(QStringLiteral("TConsole.getCargoXCod"), Reply().table("result", {"CargoId:I", "NombreCar"}, {{12, "MEDICO"}}));
        reply(QStringLiteral("TContable.getProyectoXCodigo"),
              Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{31, "URGENCIAS"}}));
    }
    TfrmBase* openFind() { return open(QStringLiteral("TfrmEmploymentContractsFind")); }
    QStringList accept(TfrmBase* f)
    {
        fd::clickButton(f, QStringLiteral("btAceptar"));
        return results(QStringLiteral("TfrmEmploymentContractsFind"));
    }
};

TEST_F(SearchTest, OpensOnCurrentContractsWithEveryPayrollType)
{
    TfrmBase* f = openFind();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Buscar Contratos"));
    auto* tipos = find<ImageComboBox>(f, QStringLiteral("cbTipoNomId"));
    ASSERT_EQ(tipos->Items().Count(), 3);
    EXPECT_EQ(tipos->Items()[0].Description, QStringLiteral("Todos los Tipos de Nómina"));
    EXPECT_EQ(tipos->Items()[2].Description, QStringLiteral("MENSUAL"));
    EXPECT_EQ(tipos->ItemIndex(), 0);
    auto* estado = find<ImageComboBox>(f, QStringLiteral("cbEstado"));
    EXPECT_EQ(estado->ItemIndex(), 1);
    EXPECT_EQ(estado->Items()[1].Description, QStringLiteral("Contratos Vigentes"));
    // Left as it opens, only the state is a criterion.
    EXPECT_EQ(accept(f), QStringList{"ESTADO=AC"});
}

// A reply without the payroll types opens the search with "all" as its only type,
// instead of failing on a closed table.
TEST_F(SearchTest, OpensWithOnlyAllTypesWhenTheReplyLeavesThemOut)
{
    reply(QStringLiteral("TNomina.getTiposNomina"), Reply().value("Total", 0));
    TfrmBase* f = openFind();
    ASSERT_TRUE(f);
    auto* tipos = find<ImageComboBox>(f, QStringLiteral("cbTipoNomId"));
    ASSERT_EQ(tipos->Items().Count(), 1);
    EXPECT_EQ(tipos->Items()[0].Description, QStringLiteral("Todos los Tipos de Nómina"));
    EXPECT_EQ(accept(f), QStringList{"ESTADO=AC"});
}

TEST_F(SearchTest, EveryCriterionSetGoesInItsOrder)
{
    TfrmBase* f = openFind();
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("1020")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbTerceroId"))->text(), QStringLiteral("ANA PEREZ"));
    find<SpinEdit>(f, QStringLiteral("edContratoId"))->setValue(15);
    find<DateEdit>(f, QStringLiteral("edFechaIni"))->setDate(QDateTime(QDate(2025, 1, 1), QTime()));
    find<DateEdit>(f, QStringLiteral("edFechaFin"))->setDate(QDateTime(QDate(2025, 6, 30), QTime()));
    find<DateEdit>(f, QStringLiteral("edFechaIniF"))->setDate(QDateTime(QDate(2026, 1, 1), QTime()));
    find<DateEdit>(f, QStringLiteral("edFechaFinF"))->setDate(QDateTime(QDate(2026, 2, 28), QTime()));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCargoId"), QStringLiteral("219")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QStringLiteral("01.02")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbProyectoId"))->text(), QStringLiteral("URGENCIAS"));
    find<ImageComboBox>(f, QStringLiteral("cbTipoNomId"))->setItemIndex(2);
    find<SpinEdit>(f, QStringLiteral("edRegistros"))->setValue(50);
    find<ImageComboBox>(f, QStringLiteral("cbEstado"))->setItemIndex(3);
    EXPECT_EQ(accept(f), (QStringList{"TIPONOMID=3", "TERCEROID=77", "CONTRATOID=15", "FECHAINI=01/01/2025",
                                      "FECHAFIN=30/06/2025", "FECHAINIF=01/01/2026", "FECHAFINF=28/02/2026",
                                      "CARGOID=12", "PROYECTOID=31", "REGISTROS=50", "ESTADO=CE"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=1020"});
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getCargoXCod")), QStringList{"CodigoCar=219"});
}

TEST_F(SearchTest, UnknownCodesAreRefusedAndAFirstLevelProjectIsNotAsked)
{
    const struct {
        const char* box;
        const char* method;
        const char* text;
        const char* message;
        bool asked;
    } casos[] = {
        {"edTerceroId", "TContable.getTerceroXNit", "999", "El Número de Identificación especificado no es válido", true},
        {"edCargoId", "TConsole.getCargoXCod", "X1", "El Código de cargo especificado no es válido", true},
        {"edProyectoId", "TContable.getProyectoXCodigo", "01.99", "El Código de Proyecto especificado no es válido", true},
        {"edProyectoId", "TContable.getProyectoXCodigo", "01",
         "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite movimientos.", false},
    };
    for (const auto& c : casos) {
        reply(QLatin1String(c.method), Reply().table("result", {"Id:I"}, {}));
        TfrmBase* f = openFind();
        const auto antes = calls(QLatin1String(c.method)).size();
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.box), QLatin1String(c.text)), QString::fromUtf8(c.message)) << c.box;
        EXPECT_EQ(calls(QLatin1String(c.method)).size() > antes, c.asked) << c.box << " " << c.text;
        f->Close(mrCancel);
    }
}

TEST_F(SearchTest, TheListKeepsTheDialogWithItsCriteria)
{
    CatalogListForm* list = openList();
    onModal(QStringLiteral("TfrmEmploymentContractsFind"), [this](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("1020")), QString());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
    ASSERT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 2);
    const QList<QVariantMap> rows = fd::tableRows(calls(QStringLiteral("TNomina.getContratos"))[1].param(QStringLiteral("Params")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("TerceroId")).toInt(), 77);
    EXPECT_EQ(rows.first().value(QStringLiteral("Estado")).toString(), QStringLiteral("AC"));

    // The second time it still holds the employee.
    fd::whenModal([](QWidget* modal) {
        TfrmBase* f = qobject_cast<TfrmBase*>(modal);
        if (!f && modal)
            f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        EXPECT_EQ(find<QLineEdit>(f, QStringLiteral("edTerceroId"))->text(), QStringLiteral("1020"));
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 3);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getTiposNomina")).size(), 1);
}

class ImportTest : public EmploymentFixture {};

TEST_F(ImportTest, TheTemplateAndAFileSentUnchanged)
{
    auto* form = dynamic_cast<CatalogImportForm*>(open(QStringLiteral("TfrmEmploymentContractsCarg")));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Importar Contratos"));
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    EXPECT_EQ(form->lbPlanoClick(), GetTempDirectory() + QStringLiteral("ContratosNom_1.xlsx"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")),
              QStringList{"FileName=EmploymentContractsCarg.xlsx"});

    const QByteArray contenido("1020;219;01.02;1500000\r\n1021;219;01.02;1600000\r\n");
    const QString path = folder.path() + QStringLiteral("/contratos.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    StandInReply r = StandInReply::object(Reply()
                                              .table("result", kListaCols, {filaContrato(19, "CA"), filaContrato(20, "CA")})
                                              .table("Errados", {"ContratoId:I", "msgError"}, {}));
    r.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.cargarContratos"), r);
    form->edOrigen->setText(path);
    const auto mensajes = messages.entries().size();
    EXPECT_TRUE(run(form, QStringLiteral("acCargar")));
    const auto sent = calls(QStringLiteral("TNomina.cargarContratos"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().uploads.value(0).first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.first().uploads.value(0).second, contenido);
    // Nothing refused: nothing asked.
    EXPECT_EQ(messages.entries().size(), mensajes);
    const QStringList devueltos = results(QStringLiteral("TfrmEmploymentContractsCarg"));
    ASSERT_FALSE(devueltos.isEmpty());
    EXPECT_TRUE(devueltos.first().startsWith(QStringLiteral("Contratos"))) << devueltos.first().toStdString();
}

TEST_F(ImportTest, AFileThatCannotBeReadSendsNothing)
{
    auto* form = dynamic_cast<CatalogImportForm*>(open(QStringLiteral("TfrmEmploymentContractsCarg")));
    ASSERT_TRUE(form);
    form->edOrigen->setText(folder.path() + QStringLiteral("/no-existe.txt"));
    run(form, QStringLiteral("acCargar"));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.cargarContratos")).isEmpty());
    EXPECT_TRUE(results(QStringLiteral("TfrmEmploymentContractsCarg")).isEmpty());
}

} // namespace
} // namespace emptest
