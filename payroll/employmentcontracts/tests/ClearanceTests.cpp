// The clearance signatures: the list of those waiting for the user, the signing dialog
// with the row's values and what it sends, the row replaced by the stored one, the
// signing right asked by server generation and withheld from the button and the double
// click, an empty list, a refused signature, and the read-only state of a contract's
// signatures with its settlement.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QPushButton>

namespace emptest {
namespace {

const QStringList kPendCols{"ContratoId:I", "RegistroId:I", "NombreTerc", "Cargo", "Estado:S2", "Descripcion"};

QVariantList pendiente(int registro, const char* cargo, const char* estado, const char* descripcion)
{
    return {21, registro, "EMPLEADO 21", QString::fromUtf8(cargo), estado, QString::fromUtf8(descripcion)};
}

class ClearanceTest : public EmploymentFixture {
protected:
    void SetUp() override
    {
        EmploymentFixture::SetUp();
        pendientes({pendiente(1, "ALMACEN", "AC", ""), pendiente(2, "SISTEMAS", "AC", "EQUIPO ENTREGADO")});
    }
    void pendientes(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TNomina.getFirmasPendientes"), Reply().table("result", kPendCols, rows));
    }
    CatalogListForm* openPending()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmEmploymentContractsFirV")));
    }
    static void focusRegistro(CatalogListForm* list, int registro)
    {
        TClientDataSet* ds = list->tbDatos();
        ASSERT_TRUE(ds->Locate(QStringLiteral("RegistroId"), registro)) << registro;
        ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
        list->updateActions();
    }
    void version(const QString& v) { dm->svrParams().setValue(QStringLiteral("VERSION"), v); }
};

TEST_F(ClearanceTest, TheDialogShowsTheRowAndSendsWhatIsChosenThenTheRowTakesTheStoredOne)
{
    CatalogListForm* list = openPending();
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Paz y Salvos por firmar"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getFirmasPendientes")).size(), 1);
    EXPECT_TRUE(lastParams(QStringLiteral("TNomina.getFirmasPendientes")).isEmpty());
    ASSERT_EQ(list->tbDatos()->RecordCount(), 2);

    struct Caso {
        int registro;
        int item;             // -1 leaves the state as it came
        const char* enviado;
        const char* descripcion;
    };
    for (const Caso& c : {Caso{1, 2, "AN", "NO MANEJA ELEMENTOS"}, Caso{2, -1, "AC", ""}}) {
        SCOPED_TRACE(c.registro);
        focusRegistro(list, c.registro);
        ASSERT_TRUE(enabled(list, QStringLiteral("acFirmar")));
        const QString cargo = field(list->tbDatos(), "Cargo");
        const QString obs = c.descripcion[0] ? QString::fromUtf8(c.descripcion) : field(list->tbDatos(), "Descripcion");
        reply(QStringLiteral("TNomina.AprobarFirma"),
              Reply().table("result", kPendCols, {pendiente(c.registro, cargo.toUtf8().constData(), c.enviado,
                                                            obs.toUtf8().constData())}));
        QString empleado, area, estadoInicial;
        onModal(QStringLiteral("TfrmEmploymentContractsFirF"), [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Firmar Paz y Salvo"));
            empleado = find<QLabel>(&f, QStringLiteral("lbNombreTerc"))->text();
            area = find<QLabel>(&f, QStringLiteral("lbCargo"))->text();
            auto* estado = find<ImageComboBox>(&f, QStringLiteral("cbEstado"));
            estadoInicial = estado->editValue().toString();
            if (c.item >= 0)
                estado->setItemIndex(c.item);
            if (c.descripcion[0])
                find<Memo>(&f, QStringLiteral("edDescripcion"))->setText(QString::fromUtf8(c.descripcion));
            fd::click(find<QPushButton>(&f, QStringLiteral("btAceptar")));
        });
        ASSERT_TRUE(run(list, QStringLiteral("acFirmar")));
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmEmploymentContractsFirF"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->library, QString::fromLatin1(kLibrary));
        EXPECT_EQ(r->params.first(), QStringLiteral("ContratoId=21"));
        EXPECT_EQ(empleado, QStringLiteral("EMPLEADO 21"));
        EXPECT_EQ(area, cargo);
        EXPECT_EQ(estadoInicial, QStringLiteral("AC"));
        EXPECT_EQ(lastParams(QStringLiteral("TNomina.AprobarFirma")),
                  (QStringList{"ContratoId=21", QStringLiteral("RegistroId=%1").arg(c.registro),
                               QStringLiteral("Estado=") + QLatin1String(c.enviado), QStringLiteral("Descripcion=") + obs}));
        // The row stays with what the server stored.
        EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
        focusRegistro(list, c.registro);
        EXPECT_EQ(field(list->tbDatos(), "Estado"), QLatin1String(c.enviado));
        EXPECT_EQ(field(list->tbDatos(), "Descripcion"), obs);
    }
    EXPECT_EQ(calls(QStringLiteral("TNomina.getFirmasPendientes")).size(), 1);
}

TEST_F(ClearanceTest, ARefusedSignatureKeepsTheDialogOpenAndTheRowAsItWas)
{
    CatalogListForm* list = openPending();
    ASSERT_TRUE(list);
    focusRegistro(list, 1);
    server.on(QStringLiteral("TNomina.AprobarFirma"), StandInReply::exception(QStringLiteral("firma cerrada")));
    bool abierto = false;
    onModal(QStringLiteral("TfrmEmploymentContractsFirF"), [&](TfrmBase& f) {
        find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(0);
        fd::click(find<QPushButton>(&f, QStringLiteral("btAceptar")));
        abierto = f.isVisible();
    });
    ASSERT_TRUE(run(list, QStringLiteral("acFirmar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: firma cerrada"));
    EXPECT_TRUE(abierto);
    EXPECT_FALSE(request(QStringLiteral("TfrmEmploymentContractsFirF"))->finished);
    EXPECT_EQ(field(list->tbDatos(), "Estado"), QStringLiteral("AC"));
}

// The signature is stored when the list cannot take its answer (the row comes without its
// keys): the dialog still closes with the error shown, instead of staying open for a second
// Aceptar to sign again.
TEST_F(ClearanceTest, ASignatureTheListCannotTakeClosesTheDialogOnce)
{
    CatalogListForm* list = openPending();
    ASSERT_TRUE(list);
    focusRegistro(list, 1);
    reply(QStringLiteral("TNomina.AprobarFirma"), Reply().table("result", {"Estado:S2"}, {{"AN"}}));
    bool abierto = true;
    onModal(QStringLiteral("TfrmEmploymentContractsFirF"), [&](TfrmBase& f) {
        fd::click(find<QPushButton>(&f, QStringLiteral("btAceptar")));
        abierto = f.isVisible();
    });
    const int antes = int(messages.texts().size());
    run(list, QStringLiteral("acFirmar"));
    fd::processEvents();
    EXPECT_FALSE(abierto);
    EXPECT_EQ(calls(QStringLiteral("TNomina.AprobarFirma")).size(), 1);
    EXPECT_GT(int(messages.texts().size()), antes);
}

TEST_F(ClearanceTest, TheSigningRightIsAskedByServerGenerationAndWithoutItNothingSigns)
{
    // Below "4.0" the right is "FRM": without it the list still shows and opens the state.
    version(QString());
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* list = openPending();
    ASSERT_TRUE(list);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("EMPLOYMENTCONTRACTS.BPL")));
    focusRegistro(list, 2);
    EXPECT_FALSE(enabled(list, QStringLiteral("acFirmar")));
    dblClickCell(list->tvDatos, 1, QStringLiteral("tvDatosNombreTerc"));
    EXPECT_EQ(request(QStringLiteral("TfrmEmploymentContractsFirF")), nullptr);
    reply(QStringLiteral("TNomina.getFirmasAprobadas"), Reply().table("result", {"Cargo", "NombreUsr", "Estado:S2"}, {}));
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    const fd::TestShell::Request* estado = request(QStringLiteral("TfrmEmploymentContractsFirD"));
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(estado->library, QString::fromLatin1(kLibrary));
    EXPECT_TRUE(estado->sameForm);
    EXPECT_FALSE(estado->hasFinish);
    EXPECT_EQ(estado->params, QStringList{"ContratoId=21"});

    // From "4.0" it is "RUN" on the signing program.
    version(QStringLiteral("4.0"));
    permisos(QStringLiteral("RUN=S"));
    list = openPending();
    ASSERT_TRUE(list);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("EMPLOYMENTCONTRACTSFRM")));
    focusRegistro(list, 1);
    EXPECT_TRUE(enabled(list, QStringLiteral("acFirmar")));
}

TEST_F(ClearanceTest, OnAnEmptyListNothingSigns)
{
    pendientes({});
    CatalogListForm* list = openPending();
    ASSERT_TRUE(list);
    EXPECT_FALSE(enabled(list, QStringLiteral("acFirmar")));
    dblClickCell(list->tvDatos, 0, QStringLiteral("tvDatosNombreTerc"));
    EXPECT_EQ(request(QStringLiteral("TfrmEmploymentContractsFirF")), nullptr);
}

TEST_F(ClearanceTest, TheStateViewShowsTheSettlementAndEverySignature)
{
    reply(QStringLiteral("TNomina.getFirmasAprobadas"),
          Reply()
              .table("result", {"Cargo", "NombreUsr", "Estado:S2"},
                     {{"ALMACEN", "ANA RUIZ", "CE"}, {"SISTEMAS", "LUIS PAZ", "AC"}, {"CARTERA", "EVA SOL", "AN"}})
              .table("Liquidacion",
                     {"NumeroNit:S20", "NombreTerc", "CodigoRet:S10", "NombreRet", "Descripcion", "LiquidaId:I",
                      "FechaLiq"},
                     {{"1021", "EMPLEADO 21", "02", "RENUNCIA", "RETIRO VOLUNTARIO", 33, "28/02/2026"}}));
    auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmEmploymentContractsFirD"), {"ContratoId=21"}));
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Estado de firmas"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFirmasAprobadas")), QStringList{"ContratoId=21"});
    const QStringList cabecera{"1021 - EMPLEADO 21", "02 - RENUNCIA", "RETIRO VOLUNTARIO", "33", "28/02/2026"};
    for (int i = 0; i < cabecera.size(); ++i)
        EXPECT_EQ(f->headerValue(i)->text(), cabecera[i]) << i;
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(f->tvDatos->columnByField(QStringLiteral("NombreUsr"))->Caption(), QStringLiteral("Funcionario que Firma"));
    EXPECT_EQ(sentMethods().filter(QStringLiteral("AprobarFirma")), QStringList{});
}

} // namespace
} // namespace emptest
