// "Actualizar Contrato": the selected charges in the order chosen, the contracts offered
// by the kind of attention, the chosen contract sent by its id, and only the rows the
// server gives back changed on the statement.
#include "health/patientstatement/tests/StatementFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QItemSelectionModel>
#include <QLabel>

namespace pstat {
namespace {

const QStringList kContratoCols{"ContratoId:I", "ContratoNro:S20", "Objeto", "EntidadId:I", "CodigoFdo:S20", "NombreFdo"};

class ContractDialog : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        reply(QStringLiteral("THospital.getContratosBen"),
              Reply().table(QStringLiteral("result"), kContratoCols,
                            {{20, "C-20", "CONTRATO CAPITA", 8, "EPS01", "SALUD TOTAL"},
                             {21, "C-21", "CONTRATO EVENTO 2024", 8, "EPS01", "SALUD TOTAL"},
                             {22, "C-21", "OTRO CONTRATO MISMO NUMERO", 8, "EPS01", "SALUD TOTAL"}}));
    }

    void admission(const char* tipoAten)
    {
        reply(QStringLiteral("THospital.getItemEstadoCuenta"),
              Reply()
                  .table(QStringLiteral("result"), kDetalleCols, {})
                  .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso({{"TipoAtenId", tipoAten}})}));
    }

    TfrmBase* openDialog() { return open(QStringLiteral("TfrmPatientStatementCont"), {"IngresoId=55"}); }

    static QStringList items(QObject* form)
    {
        QStringList out;
        auto* combo = fd::find<ImageComboBox>(form, QStringLiteral("edContratoId"));
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
};

TEST_F(ContractDialog, OffersTheContractsOfTheKindOfAttention)
{
    admission("C");
    TfrmBase* form = openDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getContratosBen")), QStringList{"HistoriaId=7"});
    EXPECT_EQ(items(form), (QStringList{"C-20", "C-21", "C-21"}));
    // The admission's contract first chosen, by its id.
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbObjeto"))->text(), QStringLiteral("CONTRATO EVENTO 2024"));
    form->Close();

    admission("P");
    reply(QStringLiteral("THospital.getContratoXNumero"),
          Reply().table(QStringLiteral("result"), kContratoCols, {{1, "PAR000", "PARTICULARES", 1, "PAR000", "PARTICULAR"}}));
    form = openDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getContratoXNumero")), QStringList{"ContratoNro=PAR000"});
    EXPECT_EQ(items(form), QStringList{"PAR000"});
    form->Close();

    admission("E");
    reply(QStringLiteral("THospital.getContratoXNumero"), Reply().table(QStringLiteral("result"), kContratoCols, {}));
    QString refused;
    try {
        openDialog();
    } catch (const AppError& e) {
        refused = e.message();
    }
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getContratoXNumero")), QStringList{"ContratoNro=CON000"});
    EXPECT_EQ(refused, QString::fromUtf8("No se encontró definición del contrato para atención por Evento (CON000)"));

    // The event contract is shown under the admission's insurer.
    reply(QStringLiteral("THospital.getContratoXNumero"),
          Reply().table(QStringLiteral("result"), kContratoCols, {{2, "CON000", "EVENTO", 0, "", ""}}));
    form = openDialog();
    ASSERT_NE(form, nullptr);
    TClientDataSet* contratos = table(form, "tbContrato");
    EXPECT_EQ(contratos->FieldByName(QStringLiteral("CodigoFdo"))->AsString(), QStringLiteral("EPS01"));
    EXPECT_EQ(contratos->FieldByName(QStringLiteral("EntidadId"))->AsInteger(), 8);
}

// The contracts offered follow the admission: a reply without it opens nothing.
TEST_F(ContractDialog, AnAdmissionTheServerDoesNotSendBackOpensNoDialog)
{
    for (const Reply& r : {Reply().table(QStringLiteral("result"), kDetalleCols, {}),
                           Reply()
                               .table(QStringLiteral("result"), kDetalleCols, {})
                               .table(QStringLiteral("Ingreso"), kIngresoCols, {})}) {
        reply(QStringLiteral("THospital.getItemEstadoCuenta"), r);
        TfrmBase* form = nullptr;
        QString refused;
        try {
            form = openDialog();
        } catch (const AppError& e) {
            refused = e.message();
        }
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(refused, QString::fromUtf8("El servidor no devolvió el ingreso 55 para cambiar el contrato de sus servicios"));
    }
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarContratoItems")).isEmpty());
}

TEST_F(ContractDialog, AnEmptyChoiceIsRefusedAndTheChosenContractGoesByItsId)
{
    admission("X");
    TfrmBase* form = openDialog();
    ASSERT_NE(form, nullptr);
    fd::clickButton(form, QStringLiteral("btAceptar"));
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.texts().last(), QStringLiteral(" No se ha especificado un número de contrato"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarContratoItems")).isEmpty());
    form->Close();

    admission("C");
    reply(QStringLiteral("THospital.ActualizarContratoItems"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {row(3, 0, "", {{"ContratoNro", "C-21"}})})
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso({{"ContratoId", 22}})}));
    form = openDialog();
    ASSERT_NE(form, nullptr);
    // Two contracts share a number: the second one is meant.
    auto* combo = fd::find<ImageComboBox>(form, QStringLiteral("edContratoId"));
    combo->setEditValue(22);
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbObjeto"))->text(), QStringLiteral("OTRO CONTRATO MISMO NUMERO"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    const StandInRequest sent = calls(QStringLiteral("THospital.ActualizarContratoItems")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"IngresoId", "ContratoId"}));
    EXPECT_EQ(sent.param(QStringLiteral("ContratoId")), QStringLiteral("22"));
}

// The items are moved once: a statement failing with the dialog's result leaves no
// dialog open for a second Aceptar that would send the change again.
TEST_F(ContractDialog, AChangeMadeClosesItsDialogEvenWhenTheOpenerFailsWithIt)
{
    admission("C");
    reply(QStringLiteral("THospital.ActualizarContratoItems"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {row(3, 0, "", {{"ContratoNro", "C-21"}})})
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso({{"ContratoId", 22}})}));
    const bool open = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmPatientStatementCont"), {"IngresoId=55"}, [](TfrmBase& f) {
        fd::find<ImageComboBox>(&f, QStringLiteral("edContratoId"))->setEditValue(22);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_FALSE(open) << "the dialog of a change the server made stayed open";
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarContratoItems")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << messages.texts().join('\n').toStdString();
}

TEST_F(ContractDialog, TheStatementSendsTheRowsInTheOrderChosenAndTakesBackOnlyTheChangedOnes)
{
    admission("C");
    estado({row(1, 0, "", {{"ContratoNro", "C-20"}}), row(3, 0, "", {{"ContratoNro", "C-20"}}),
            row(5, 0, "", {{"ContratoNro", "C-20"}})});
    reply(QStringLiteral("THospital.ActualizarContratoItems"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols,
                     {row(3, 0, "", {{"ContratoNro", "C-21"}}), row(5, 0, "", {{"ContratoNro", "C-21"}})})
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso({{"ValorTOT", 1234}})}));
    TfrmBase* statement = open(QStringLiteral("TfrmPatientStatementCnta"), {"IngresoId=55"});
    ASSERT_NE(statement, nullptr);
    auto* grid = fd::find<GridView>(statement, QStringLiteral("tvDetalle"));
    focusCell(grid, 1);
    for (int r : {0, 2})
        grid->selectionModel()->select(grid->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    fd::processEvents();
    onModal(QStringLiteral("TfrmPatientStatementCont"), [&](TfrmBase& dialog) { fd::clickButton(&dialog, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(statement, QStringLiteral("acContrato")));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientStatementCont")), (QStringList{"IngresoId=55", "Registros"}));
    const StandInRequest sent = calls(QStringLiteral("THospital.ActualizarContratoItems")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"IngresoId", "Registros", "ContratoId"}));
    EXPECT_EQ(sent.param(QStringLiteral("Registros")), QStringLiteral("{\"table\":[[\"RegistroId\",3,0]],\"data\":[[3],[1],[5]]}"));
    EXPECT_EQ(sent.param(QStringLiteral("ContratoId")), QStringLiteral("21"));

    TClientDataSet* rows = table(statement, "tbDetalle");
    QStringList contratos;
    for (rows->First(); !rows->Eof(); rows->Next())
        contratos << rows->FieldByName(QStringLiteral("ContratoNro"))->AsString();
    EXPECT_EQ(contratos, (QStringList{"C-20", "C-21", "C-21"}));
    EXPECT_EQ(table(statement, "tbIngreso")->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(1234));
    EXPECT_EQ(statement->Results().count(), 0);
}

} // namespace
} // namespace pstat
