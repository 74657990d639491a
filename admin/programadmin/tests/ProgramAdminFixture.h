#pragma once
// What every test of the ProgramAdmin module starts from: the module fixture over
// "PROGRAMADMIN.BPL" (stand-in server, signed-in session of user 7, the module loaded
// from a program folder of the test's own, the test shell), a desktop that records
// what it opens, and the stand-in's replies for a catalogue of three programs, their
// options and a menu of two modules.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QGridLayout>
#include <QPushButton>

namespace programadmin {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "PROGRAMADMIN.BPL";

// Whether the control ARight stands on the same row of its page as ALeft, after it.
inline bool besideOf(QWidget& AForm, const char* ALeft, const char* ARight)
{
    auto* left = AForm.findChild<QWidget*>(QLatin1String(ALeft));
    auto* right = AForm.findChild<QWidget*>(QLatin1String(ARight));
    auto* grid = left && left->parentWidget() ? qobject_cast<QGridLayout*>(left->parentWidget()->layout()) : nullptr;
    if (!right || !grid || grid->indexOf(right) < 0)
        return false;
    int row = 0, column = 0, rightRow = 0, rightColumn = 0, span = 0;
    grid->getItemPosition(grid->indexOf(left), &row, &column, &span, &span);
    grid->getItemPosition(grid->indexOf(right), &rightRow, &rightColumn, &span, &span);
    return row == rightRow && rightColumn > column;
}

inline const QStringList kProgramaCols{"ProgramaId:I", "CodigoProg:S40", "NombreProg", "FormClass", "Descripcion:M",
                                       "TipoPrgId:I",  "Producto:I",     "Publico:S1", "VersionId", "VersionMod",
                                       "Tamano:I",     "FechaMod:D",     "Estado:S2",  "TicketId:I", "EjecutaId:I",
                                       "NombreUsr",    "FechaCom:D",     "AnexosId:I"};

struct Programa {
    int id = 0;
    QString codigo;
    int tipo = 2;
    QString estado = QStringLiteral("AC");
    int ticket = 0;
    int ejecuta = 0;
    bool compromiso = false;
    int anexos = 0;
    int tamano = 0;
};

inline QVariantList fila(const Programa& p)
{
    return {p.id,
            p.codigo,
            QStringLiteral("PROGRAMA ") + p.codigo,
            p.tipo == 99 ? QStringLiteral(".") : QStringLiteral("Tfrm") + p.codigo.section('.', 0, 0),
            QString(),
            p.tipo,
            4,
            QStringLiteral("N"),
            QStringLiteral("1.0"),
            QStringLiteral("1.0"),
            p.tamano,
            naive::dateTime(2024, 3, 1),
            p.estado,
            p.ticket,
            p.ejecuta,
            p.ejecuta ? QStringLiteral("ANA PEREZ") : QString(),
            p.compromiso ? QVariant(naive::dateTime(2024, 4, 30)) : QVariant(),
            p.anexos};
}

inline QByteArray programas(const QList<Programa>& rows)
{
    QList<QVariantList> data;
    for (const Programa& p : rows)
        data << fila(p);
    return Reply().table("result", kProgramaCols, data);
}

// The catalogue the list shows, out of code order.
inline QList<Programa> catalogo()
{
    return {{.id = 3, .codigo = "PROGRAMADMIN.BPL", .tipo = 2, .anexos = 7, .tamano = 1234567},
            {.id = 1, .codigo = "LIBX.DLL", .tipo = 99},
            {.id = 2, .codigo = "HEALTHSETTINGS.BPL", .estado = "SP", .ticket = 55, .ejecuta = 7, .compromiso = true,
             .anexos = 9}};
}

inline const QStringList kOpcionCols{"ProgramaId:I", "ItemId:I", "CodigoItem:S10", "NombreItem", "Descripcion:M",
                                     "Publico:S1",   "bplFile",  "FormClass",      "GrupoOpc"};

inline const QStringList kItemCols{"ItemMenuId:I", "ModuloId:I", "ModuloGrp:I", "NombreItm", "TipoId:S1",
                                   "PadreId:I",    "OrdenId:I",  "CodigoProg",  "ProgramaId:I", "NombreProg",
                                   "VersionId",    "Parametros:M", "Icono",      "Separador",  "FormClass",
                                   "FormModal:S1"};

inline QVariantList item(int id, int modulo, int grupo, const QString& nombre, int padre = 0, int orden = 1)
{
    return {id, modulo, grupo, nombre, "1", padre, orden, "HEALTHSETTINGS.BPL", 2, "PARAMETROS", "1.0", "", "settings",
            "", "", "N"};
}

class ProgramAdminFixture : public moduletest::ModuleFixture {
protected:
    ProgramAdminFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        DesktopService::setInstance(&desktop);
        TClientDataSet* s = dm->tbSession;
        s->Close();
        s->FieldDefs().Clear();
        s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        s->FieldDefs().Add(QStringLiteral("UsuarioId"), ftInteger);
        s->CreateDataSet();
        s->AppendRecord({1, 7});
        reply("TConsole.getProgramas", programas(catalogo()));
        permisos(QStringLiteral("RUN=S,MOD=S,VER=S,SEP=S,LIB=S,SBR=S"));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    CatalogListForm* openList() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProgramAdminPrgs"))); }
    // The focused row's value of a field of a list.
    static QString valor(CatalogListForm* f, const char* field)
    {
        return f->tbDatos()->FieldByName(QString::fromLatin1(field))->AsString();
    }
    static bool selectRow(CatalogListForm* f, const char* field, const QVariant& value)
    {
        const bool found = f->tbDatos()->Locate(QString::fromLatin1(field), value);
        f->acManager->updateNow();
        return found;
    }
    QStringList shownSince(int from) const
    {
        QStringList shown;
        for (int i = from; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }

    RecordingDesktopService desktop;
};

} // namespace programadmin
