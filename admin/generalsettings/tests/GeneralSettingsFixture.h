#pragma once
// What every test of the GeneralSettings module starts from: the module fixture over
// "GENERALSETTINGS.BPL" (stand-in server, signed-in session on server 4.0, the module
// loaded by the shell's loader, the test shell and the catalogue driver), the reply
// columns of its catalogues and the ways a user drives them.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <string>

namespace gs {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "GENERALSETTINGS.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

inline const QStringList kCiudadCols{"CiudadId:I", "NombreCiudad", "Region", "PaisId:S5", "NombrePais"};
inline const QStringList kPaisCols{"PaisId:S5", "NombrePais", "Nacionalidad", "ISO3166:I"};
inline const QStringList kBarrioCols{"BarrioId:I", "CiudadId:I", "CodBarrio:S10", "NombreBarrio", "Comuna:S10"};

inline QVariantList medellin() { return {5001, "MEDELLIN", "ANTIOQUIA", "CO", "COLOMBIA"}; }
inline QVariantList bogota() { return {11001, "BOGOTA D.C.", "CUNDINAMARCA", "CO", "COLOMBIA"}; }

class GeneralSettingsFixture : public moduletest::ModuleFixture {
protected:
    GeneralSettingsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    // Moves the grid's focus to the row whose field holds the value.
    static void focusRow(CatalogListForm& list, const QString& field, const QVariant& value)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(field, value));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
    }

    static QStringList shownCaptions(CatalogListForm& list)
    {
        QStringList shown;
        for (GridColumn* c : list.tvDatos->visibleColumns())
            shown << c->Caption();
        return shown;
    }

    // A list picked from as another module does, `key` pressed on its grid: the modal
    // result, with what the opener's callback received in `finished` and `results`.
    int pickWithKey(const QString& cls, Qt::Key key, Qt::KeyboardModifiers mods, bool& finished, QStringList& results)
    {
        return pickList(cls, {},
                        [key, mods](TfrmBase& f) {
                            auto& list = dynamic_cast<CatalogListForm&>(f);
                            fd::focus(list.tvDatos);
                            fd::pressKey(list.tvDatos, key, mods);
                        },
                        finished, results);
    }
};

} // namespace gs
