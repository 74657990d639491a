#pragma once
// Stands for the care-route eco-map editor in the module's tests: keeps the operations its
// host asked of it, gives its map's text, takes a text given and draws a red picture.
// Registered once for the whole test program, before any module could bring the real one.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/SubFormProtocol.h"
#include "platform/rtl/StringList.h"

#include <QImage>
#include <QPointer>

namespace srf {

class EcoMapaDouble : public TfrmBase {
public:
    explicit EcoMapaDouble(QObject* AOwner) : TfrmBase(AOwner)
    {
        setFormClassName(QStringLiteral("TfrmCareRouteFormsEcom"));
        last = this;
    }
    void doUpdateForm(StringList& AParams) override
    {
        const int op = SubForm::operation(AParams);
        ops << op;
        if (op == SubForm::Give) {
            Results().clear();
            AddResultParam(QStringLiteral("EcoMapa"), mapa);
        } else if (op == SubForm::Set) {
            mapa = AParams.values(QStringLiteral("EcoMapa"));
        } else if (op == SubForm::Render) {
            if (QImage* image = SubForm::picture(AParams))
                image->fill(Qt::red);
        }
    }
    QList<int> ops;
    QString mapa = QStringLiteral("TUFQQS1WQUNJTw==");
    static inline QPointer<EcoMapaDouble> last;
};

inline const bool kEcoMapaDouble =
    FormRegistry::registerClass(QStringLiteral("TfrmCareRouteFormsEcom"), [](QObject* o) { return new EcoMapaDouble(o); });

} // namespace srf
