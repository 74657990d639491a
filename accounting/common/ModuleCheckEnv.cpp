#include "accounting/common/ModuleCheckEnv.h"

#include "framework/formfoundation/catalog/ModuleData.h"

#include <QPointer>

CodeCheckEnv moduleCheckEnv(ModuleData& ADm, TClientDataSet* ARecord, QWidget* AForm)
{
    QPointer<ModuleData> dm(&ADm);
    return {.conn = ADm.svrCont,
            .dataset = [dm](const QString& AName) { return dm ? dm->dataset(AName) : nullptr; },
            .record = ARecord,
            .form = AForm};
}
