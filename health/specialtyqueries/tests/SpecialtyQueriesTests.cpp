// The patients-by-specialty list against the stand-in: the specialty of the signed-in
// user's staff record, the grid and the two texts of the focused row, the search dialog
// made once (accepted, accepted empty, cancelled), the admission's episode hub opened
// from a row with the list read again when it closes, and a failed reload.
#include "framework/formfoundation/documents/DocumentListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

const QString kView = QStringLiteral("TfrmSpecialtyQueriesView");
const QString kFind = QStringLiteral("TfrmSpecialtyQueriesFind");
const QString kHub = QStringLiteral("TfrmPatientAdmissionIngr");

const QStringList kRowColumns{"IngresoId:I", "TipoDoc:S2", "NumeroNit:S20", "NombreBen:S120", "CodigoProd:S20",
                              "NombreProd:S120", "DocMedicoResp:S20", "MedicoResp:S120", "FechaAtn:D", "Motivo:M",
                              "Descripcion:M"};

// The search dialog's controls.
struct Dialog {
    explicit Dialog(TfrmBase& d)
        : combo(fd::find<ImageComboBox>(&d, QStringLiteral("dbEspecialId"))),
          btAceptar(fd::find<QPushButton>(&d, QStringLiteral("btAceptar"))),
          btCancelar(fd::find<QPushButton>(&d, QStringLiteral("btCancelar")))
    {
    }
    ImageComboBox* combo;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
};

Memo* memo(QObject* f, const char* name) { return fd::find<Memo>(f, QLatin1String(name)); }

class SpecialtyQueriesTest : public moduletest::ModuleFixture {
protected:
    SpecialtyQueriesTest() : ModuleFixture(QStringLiteral("SPECIALTYQUERIES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        sessionRow(QStringLiteral("CodigoUsr"), QStringLiteral("LDIAZ"));
        permisos(QStringLiteral("RUN=S"));
        const QStringList personal{"UsuarioId:I", "NombreUsr", "EspecialId:I"};
        reply("THospital.getPersonalXCodigo", Reply().table("result", personal, {}).json());
        server.on(QStringLiteral("THospital.getPersonalXCodigo"), {{QStringLiteral("UsuarioId"), QStringLiteral("LDIAZ")}},
                  StandInReply::object(Reply().table("result", personal, {{44, "DRA. LINA DIAZ", 5}}).json()));
        reply("THospital.getEspecilidadesMed",
              Reply()
                  .table("result", {"EspecialId:I", "CodigoEsp", "NombreEsp"},
                         {{3, "MG", "MEDICINA GENERAL"}, {5, "PED", "PEDIATRIA"}, {7, "GIN", "GINECOLOGIA"}})
                  .json());
        patients(QString(), {});
        patients(QStringLiteral("5"),
                 {{1520, "RC", "1098765", "SOFIA RUIZ", "890201", "CONSULTA DE PEDIATRIA", "52111222", "DRA. LINA DIAZ",
                   naive::dateTime(2024, 3, 4, 8, 15), "FIEBRE DE TRES DIAS", "VALORAR HOY"},
                  {1533, "TI", "1002003", "MATEO GOMEZ", "890202", "CONTROL DE CRECIMIENTO", "52111222", "DR. JUAN PEREZ",
                   naive::dateTime(2024, 3, 5, 10, 40), "TOS", "TRAER CARNE"}});
        patients(QStringLiteral("7"), {{1601, "CC", "52000111", "ANA TORRES", "890301", "CONSULTA DE GINECOLOGIA",
                                        "41222333", "DR. CARLOS MORA", naive::dateTime(2024, 3, 6, 9, 0), "DOLOR", ""}});
    }

    // The rows the server lists for a specialty ("" for any other).
    void patients(const QString& especialId, const QList<QVariantList>& rows)
    {
        const QByteArray json = Reply().table("result", kRowColumns, rows).json();
        if (especialId.isEmpty())
            reply("THospital.getNovEspecialidad", json);
        else
            server.on(QStringLiteral("THospital.getNovEspecialidad"), {{QStringLiteral("EspecialId"), especialId}},
                      StandInReply::object(json));
    }

    DocumentListForm* openList()
    {
        auto* f = qobject_cast<DocumentListForm*>(open(kView));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    // The specialty of each list request, in order.
    QStringList specialtiesAsked() const
    {
        QStringList out;
        for (const StandInRequest& r : calls(QStringLiteral("THospital.getNovEspecialidad")))
            out << r.param(QStringLiteral("EspecialId"));
        return out;
    }

    // "Buscar" with the dialog answered by fn once it shows.
    void buscar(DocumentListForm* f, std::function<void(TfrmBase&)> fn)
    {
        // The dialog is kept between searches: each show is answered as it comes up.
        fd::whenModal([fn](QWidget* modal) {
            auto* d = modal->findChild<TfrmBase*>(QStringLiteral("frmSpecialtyQueriesFind"));
            ASSERT_TRUE(d);
            fn(*d);
        });
        ASSERT_TRUE(run(f, QStringLiteral("acBuscar")));
        fd::processEvents();
    }
};

TEST_F(SpecialtyQueriesTest, OpensOnTheSignedInSpecialistsPatients)
{
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Pacientes por Especialidad"));
    EXPECT_EQ(sentMethods(0).filter(QStringLiteral("THospital.")),
              (QStringList{"THospital.getPersonalXCodigo", "THospital.getNovEspecialidad"}));
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"UsuarioId=LDIAZ"});
    EXPECT_EQ(lastParams("THospital.getNovEspecialidad"), QStringList{"EspecialId=5"});
    EXPECT_EQ(f->tvDatos->recordCount(), 2);

    // The grid's columns, in order, and how the request's date shows.
    QStringList captions;
    for (int i = 0; i < f->tvDatos->ColumnCount(); ++i)
        captions << f->tvDatos->Columns(i)->FieldName() + QLatin1Char('|') + f->tvDatos->Columns(i)->Caption();
    EXPECT_EQ(captions, (QStringList{"IngresoId|Ingreso", "TipoDoc|T.D.", "NumeroNit|Identificación",
                                     "NombreBen|Nombre del Paciente", "CodigoProd|Servicio",
                                     "NombreProd|Nombre del Servicio", "DocMedicoResp|Profesional",
                                     "MedicoResp|Profesional que solicita", "FechaAtn|Fecha solicitud"}));
    EXPECT_EQ(f->tvDatos->columnByField(QStringLiteral("TipoDoc"))->Alignment, Qt::AlignCenter);
    EXPECT_EQ(f->tvDatos->cellText(0, f->tvDatos->columnByField(QStringLiteral("FechaAtn"))), QStringLiteral("04/03/24 08:15"));

    // The bar the shell shows, and the actions' keys.
    auto* bar = find<ToolBar>(f, QStringLiteral("tbPacientes"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Pacientes"));
    EXPECT_TRUE(f->Menus().contains(bar));
    EXPECT_EQ(action(f, QStringLiteral("acBuscar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(action(f, QStringLiteral("acDetalle"))->text(), QStringLiteral("Detalle Atención"));
    EXPECT_EQ(action(f, QStringLiteral("acDetalle"))->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(action(f, QStringLiteral("acExcel"))->text(), QStringLiteral("Copiar a Excel"));
    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("Temp/Ingresos_1.xlsx"))))
        << messages.texts().join('\n').toStdString();

    // The texts of the focused row, read-only; the reason keeps half the panel.
    focusCell(f->tvDatos, 1);
    EXPECT_EQ(memo(f, "dbMotivo")->Text(), QStringLiteral("TOS"));
    EXPECT_EQ(memo(f, "dbDescripcion")->Text(), QStringLiteral("TRAER CARNE"));
    EXPECT_TRUE(memo(f, "dbMotivo")->isReadOnly());
    EXPECT_TRUE(memo(f, "dbDescripcion")->isReadOnly());
    EXPECT_EQ(memo(f, "dbMotivo")->parentWidget()->property("title").toString(), QStringLiteral("Motivo del Ingreso"));
    EXPECT_EQ(memo(f, "dbDescripcion")->parentWidget()->property("title").toString(), QStringLiteral("Observación"));
    auto* panel = find<QWidget>(f, QStringLiteral("pnMemos"));
    for (int width : {901, 640}) {
        f->resize(width, 500);
        fd::processEvents();
        EXPECT_EQ(memo(f, "dbMotivo")->parentWidget()->width(), panel->width() / 2) << width;
    }
}

TEST_F(SpecialtyQueriesTest, AUserWithoutAStaffRecordSeesSpecialtyZero)
{
    sessionRow(QStringLiteral("CodigoUsr"), QStringLiteral("NADIE"));
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    EXPECT_EQ(specialtiesAsked(), QStringList{"0"});
    EXPECT_EQ(f->tvDatos->recordCount(), 0);
    EXPECT_FALSE(action(f, QStringLiteral("acDetalle"))->isEnabled());
}

TEST_F(SpecialtyQueriesTest, TheSearchDialogChoosesTheSpecialtyAndEveryCloseReloads)
{
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    // Accepted on a specialty: its patients.
    buscar(f, [](TfrmBase& d) {
        const Dialog find(d);
        EXPECT_EQ(d.Caption(), QStringLiteral("Buscar Especialidad"));
        EXPECT_EQ(d.findChild<PageControl*>(QStringLiteral("pcBuscar"))->tabText(0), QStringLiteral(" Buscar Especialidad "));
        EXPECT_EQ(find.combo->count(), 3);
        EXPECT_EQ(find.combo->ItemIndex(), -1);
        EXPECT_TRUE(find.btAceptar->isDefault());
        find.combo->setItemIndex(2);
        find.btAceptar->click();
    });
    EXPECT_EQ(specialtiesAsked(), (QStringList{"5", "7"}));
    EXPECT_EQ(f->tvDatos->recordCount(), 1);
    const fd::TestShell::Request* made = request(kFind);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(made->library, QStringLiteral("SPECIALTYQUERIES.BPL"));
    EXPECT_TRUE(made->hasFinish);
    EXPECT_EQ(made->results, QStringList{"ESPECIALID=7"});
    EXPECT_EQ(made->form->Owner(), f);

    // Cancelled: the same specialty read again; the dialog is the one made before.
    buscar(f, [](TfrmBase& d) { Dialog(d).btCancelar->click(); });
    // Accepted with no specialty chosen: specialty 0.
    buscar(f, [](TfrmBase& d) {
        const Dialog find(d);
        EXPECT_EQ(find.combo->ItemIndex(), 2);   // kept from the last search
        find.combo->setItemIndex(-1);
        find.btAceptar->click();
    });
    EXPECT_EQ(specialtiesAsked(), (QStringList{"5", "7", "7", "0"}));
    EXPECT_EQ(f->tvDatos->recordCount(), 0);
    // A specialty whose reply brings no list: none of the patients shown before.
    server.on(QStringLiteral("THospital.getNovEspecialidad"), {{QStringLiteral("EspecialId"), QStringLiteral("3")}},
              StandInReply::object(Reply().table("Otros", {"Dato:I"}, {{1}}).json()));
    buscar(f, [](TfrmBase& d) {
        const Dialog find(d);
        find.combo->setItemIndex(2);
        find.btAceptar->click();
    });
    EXPECT_EQ(f->tvDatos->recordCount(), 1);
    buscar(f, [](TfrmBase& d) {
        const Dialog find(d);
        find.combo->setItemIndex(0);
        find.btAceptar->click();
    });
    EXPECT_EQ(specialtiesAsked(), (QStringList{"5", "7", "7", "0", "7", "3"}));
    EXPECT_EQ(f->tvDatos->recordCount(), 0);
    EXPECT_FALSE(action(f, QStringLiteral("acDetalle"))->isEnabled());
    EXPECT_EQ(calls("THospital.getEspecilidadesMed").size(), 1);
    int dialogs = 0;
    for (const fd::TestShell::Request& r : shell->requests())
        dialogs += r.className == kFind;
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(SpecialtyQueriesTest, ARowOpensItsAdmissionAndClosingItReloadsTheList)
{
    picklists::installDouble(kHub);
    picklists::stayOpen(kHub);
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    // A double click on any cell runs "Detalle Atención".
    dblClickCell(f->tvDatos, 1, QStringLiteral("tvDatosNombreBen"));
    const fd::TestShell::Request* hub = request(kHub);
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(hub->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(hub->params, QStringList{"IngresoId=1533"});
    EXPECT_TRUE(hub->sameForm);
    EXPECT_TRUE(hub->hasFinish);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
    ASSERT_TRUE(hub->form);
    EXPECT_EQ(specialtiesAsked(), QStringList{"5"});
    hub->form->Close();
    fd::processEvents();
    EXPECT_EQ(specialtiesAsked(), (QStringList{"5", "5"}));
    picklists::stayOpen(kHub, false);
}

TEST_F(SpecialtyQueriesTest, WithoutTheRightOnTheAdmissionsNothingOpens)
{
    picklists::installDouble(kHub);
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{"CodigoProg", "PATIENTADMISSION.BPL"}},
              StandInReply::value(QStringLiteral("RUN=N")));
    focusCell(f->tvDatos, 0);
    run(f, QStringLiteral("acDetalle"));
    fd::processEvents();
    EXPECT_EQ(messages.texts().join('\n'), TfrmBase::refusedRunMessage());
    EXPECT_FALSE(request(kHub));
}

// A reload the server refuses, after the dialog or the hub closed: shown, the grid drawn
// again, and the dialog or the hub closed all the same.
TEST_F(SpecialtyQueriesTest, AFailedReloadIsShownAndWhatClosedStaysClosed)
{
    picklists::installDouble(kHub);
    picklists::stayOpen(kHub);
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    server.on(QStringLiteral("THospital.getNovEspecialidad"), {{QStringLiteral("EspecialId"), QStringLiteral("5")}},
              StandInReply::exception(QStringLiteral("Especialidad no disponible")));
    focusCell(f->tvDatos, 0);
    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    const fd::TestShell::Request* hub = request(kHub);
    ASSERT_TRUE(hub && hub->form);
    EXPECT_TRUE(hub->form->Close());
    fd::processEvents();
    EXPECT_TRUE(messages.texts().join(QLatin1Char('\n')).contains(QStringLiteral("Especialidad no disponible")))
        << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f->tvDatos->updatesEnabled());
    picklists::stayOpen(kHub, false);

    messages.clear();
    QPointer<TfrmBase> dialog;
    buscar(f, [&dialog](TfrmBase& d) {
        dialog = &d;
        Dialog(d).btCancelar->click();
    });
    EXPECT_TRUE(messages.texts().join(QLatin1Char('\n')).contains(QStringLiteral("Especialidad no disponible")))
        << messages.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(f->tvDatos->updatesEnabled());
    EXPECT_EQ(specialtiesAsked(), (QStringList{"5", "5", "5"}));
}

} // namespace
