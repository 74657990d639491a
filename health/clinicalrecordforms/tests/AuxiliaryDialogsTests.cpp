// The two dialogs other forms of the module open: the list of the authorizations a
// referral requested, with its spreadsheet and flat file, and the link of an inventory
// transfer to a surgery's expense sheet.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QStringDecoder>

namespace crf {
namespace {

const QString kAutD = QStringLiteral("TfrmClinicalRecordFormsAutD");
const QString kTras = QStringLiteral("TfrmClinicalRecordFormsTras");

class Autorizaciones : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        DesktopService::setInstance(&desktop);
        informe.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        informe.FieldDefs().Add(QStringLiteral("Procedimiento"), ftInteger);
        informe.FieldDefs().Add(QStringLiteral("Consecutivo"), ftInteger);
        informe.FieldDefs().Add(QStringLiteral("CausaExt"), ftString, 2);
        informe.FieldDefs().Add(QStringLiteral("Direccion"), ftString, 80);
        informe.FieldDefs().Add(QStringLiteral("CodigoProd"), ftString, 20);
        informe.CreateDataSet();
        informe.AppendRecord({1520, 5, 1, "13", "CALLE 5\r\nAPTO\t2", "890201"});
        informe.AppendRecord({1520, 5, 2, "13", "CRA 7", "881201"});
        informe.Last();
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        ClinicalRecordFormsFixture::TearDown();
    }
    TfrmBase* openList(int procedimiento)
    {
        StringList lines;
        lines.addObject(QStringLiteral("Informe"), &informe);
        lines.add(QStringLiteral("Procedimiento=") + QString::number(procedimiento));
        TfrmBase* form = shell->createForm(QStringLiteral("CLINICALRECORDFORMS"), kAutD, &lines, {}, nullptr);
        if (form)
            form->show();
        return form;
    }
    static QStringList captions(TfrmBase* form)
    {
        QStringList out;
        for (GridColumn* col : at<GridView>(form, "tvDatos")->visibleColumns())
            out << col->Caption();
        return out;
    }
    TClientDataSet informe;
    RecordingDesktopService desktop;
};

TEST_F(Autorizaciones, TheListShowsTheCallersRowsAndItsFlatFileKeepsEveryRowOnOneLine)
{
    const struct {
        int procedimiento;
        const char* caption;
        bool motivo;
    } cases[] = {{5, "Referencia", true}, {6, "Contra-Referencia", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedimiento);
        TfrmBase* form = openList(c.procedimiento);
        ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption));
        GridView* grid = at<GridView>(form, "tvDatos");
        // Shown in place, from its first row.
        EXPECT_EQ(grid->DataSet(), &informe);
        EXPECT_EQ(informe.FieldByName(QStringLiteral("Consecutivo"))->AsInteger(), 1);
        const QStringList shown = captions(form);
        EXPECT_EQ(shown.first(), QStringLiteral("Procedimiento"));
        EXPECT_EQ(shown.last(), QStringLiteral("Cantidad"));
        EXPECT_EQ(shown.contains(QStringLiteral("Motivo Atención")), c.motivo);

        informe.Next();
        ASSERT_TRUE(run(form, QStringLiteral("acPlano")));
        ASSERT_FALSE(desktop.revealed.isEmpty());
        const QString path = desktop.revealed.last();
        EXPECT_TRUE(path.contains(QStringLiteral("Temp/Autorizaciones_") + QString::number(c.procedimiento) + "1520"))
            << s(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QStringDecoder(QStringDecoder::Latin1)(file.readAll());
        const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], shown.join('\t') + '\t');
        const int direccion = int(shown.indexOf(QStringLiteral("Dirección")));
        EXPECT_EQ(lines[1].split('\t').value(direccion), QStringLiteral("CALLE 5  APTO 2"));
        for (const QString& line : lines)
            EXPECT_EQ(line.count('\t'), shown.size());
        // Back on the row the user was on.
        EXPECT_EQ(informe.FieldByName(QStringLiteral("Consecutivo"))->AsInteger(), 2);
        informe.First();
        form->Close();
    }
}

TEST_F(Autorizaciones, TheListNeedsTheCallersRows)
{
    StringList lines{QStringLiteral("Procedimiento=5")};
    EXPECT_THROW(shell->createForm(QStringLiteral("CLINICALRECORDFORMS"), kAutD, &lines, {}, nullptr), AppError);
}

class Traslado : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        reply("TContable.getTipoDocumento",
              Reply().table("result", {"TipoDocId:S5", "NombreTDoc", "Alcance:S2"}, {{"TR", "TRASLADO DE BODEGA", "TR"}}));
        reply("TInventar.AsociarTrasladoHojaGasto", Reply().member("result", "{}"));
    }
    // As the surgical report opens it: with a finish callback, which runs only when the
    // dialog closes other than by Cancel.
    TfrmBase* openDialog()
    {
        StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadId=90")};
        TfrmBase* form = shell->createForm(QStringLiteral("ClinicalRecordForms.BPL"), kTras, &lines,
                                           [this](QObject*, StringList&) { ++linked; }, nullptr);
        if (form)
            form->show();
        return form;
    }
    int linked = 0;
};

TEST_F(Traslado, TheTransferIsLinkedOnceTypeAndNumberAreGivenAndConfirmed)
{
    TfrmBase* form = openDialog();
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(form->Caption(), QStringLiteral("Asignar Traslado"));

    // Refused before any call: no type, then no number.
    struct Case {
        const char* tipo;
        qint64 numero;
        const char* message;
    } refusals[] = {{"", 15, "No se ha especificado el tipo de Documento del Traslado"},
                    {"TR", 0, "No se ha especificado el Número de Documento del Traslado"}};
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbTipoDocId"), QString::fromLatin1(c.tipo)), QString());
        at<LargeIntSpinEdit>(form, "dbDocumento")->setValue(c.numero);
        messages.clear();
        fd::clickButton(form, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("TInventar.AsociarTrasladoHojaGasto").isEmpty());
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(at<QLabel>(form, "lbTipoDocId")->text(), QStringLiteral("TRASLADO DE BODEGA"));
    EXPECT_EQ(lastParams("TContable.getTipoDocumento"), QStringList{"TipoDocId=TR"});

    // "No" leaves it unlinked and open; "Yes" links it and closes with OK.
    at<LargeIntSpinEdit>(form, "dbDocumento")->setValue(15);
    messages.clear();
    messages.answerDialog(mrNo);
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("¿Confirma que desea asociar el Traslado al Ingreso?"));
    EXPECT_TRUE(calls("TInventar.AsociarTrasladoHojaGasto").isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(linked, 0);

    messages.answerDialog(mrYes);
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_EQ(lastParams("TInventar.AsociarTrasladoHojaGasto"),
              (QStringList{"IngresoId=1520", "NovedadId=90", "TipoDocId=TR", "Documento=15"}));
    EXPECT_EQ(linked, 1);
}

// A transfer the server linked is never linked twice: an opener that then fails (its
// expense sheet read again) has its error shown, and the dialog closes all the same.
TEST_F(Traslado, ATransferLinkedClosesTheDialogEvenWhenItsOpenerFails)
{
    QPointer<TfrmBase> form = openDialog();
    ASSERT_NE(form, nullptr);
    form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Bodega cerrada")); };
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbTipoDocId"), QStringLiteral("TR")), QString());
    at<LargeIntSpinEdit>(form, "dbDocumento")->setValue(15);
    messages.clear();
    messages.answerDialog(mrYes);
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_EQ(calls("TInventar.AsociarTrasladoHojaGasto").size(), 1);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Server Error: Bodega cerrada"));
    EXPECT_TRUE(!form || !form->isVisible());
}

TEST_F(Traslado, AnUnknownTypeOrARefusedLinkKeepsTheDialogOpen)
{
    TfrmBase* form = openDialog();
    ASSERT_NE(form, nullptr);
    reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S5", "NombreTDoc"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbTipoDocId"), QStringLiteral("XX")),
              QStringLiteral("El Tipo de Documento especificado no es válido"));

    // The refused type is not linked by Aceptar.
    at<LargeIntSpinEdit>(form, "dbDocumento")->setValue(15);
    messages.clear();
    messages.answerDialog(mrYes);
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("El Tipo de Documento especificado no es válido"));
    EXPECT_TRUE(calls("TInventar.AsociarTrasladoHojaGasto").isEmpty());
    EXPECT_TRUE(form->isVisible());

    reply("TContable.getTipoDocumento",
          Reply().table("result", {"TipoDocId:S5", "NombreTDoc", "Alcance:S2"}, {{"TR", "TRASLADO DE BODEGA", "TR"}}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbTipoDocId"), QStringLiteral("TR")), QString());
    at<LargeIntSpinEdit>(form, "dbDocumento")->setValue(15);
    server.on(QStringLiteral("TInventar.AsociarTrasladoHojaGasto"), StandInReply::exception(QStringLiteral("El traslado ya fue asociado")));
    messages.clear();
    messages.answerDialog(mrYes);
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Server Error: El traslado ya fue asociado"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(linked, 0);
}

} // namespace
} // namespace crf
