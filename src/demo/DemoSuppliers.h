#pragma once

#include "demo/DemoModel.h"

#include <QDate>

namespace kvbzu {

class DemoContext;

// The creditors the municipality pays (DESFOR): shops, service firms,
// builders, equipment dealers, self-employed people, and the institutions
// paid every month. Some faults are kept on purpose: a workshop registered
// without its CNPJ, a stationer registered twice, and a CPF and a CNPJ with a
// wrong check digit.
class DemoSuppliers {
public:
    // Institutions, by what they are paid for.
    static inline const QString kPayroll = QStringLiteral("FOLHA");          // + entity number
    static inline const QString kBenefits = QStringLiteral("BENEFICIOS");
    static inline const QString kPensionInstitute = QStringLiteral("INSTITUTO");
    static inline const QString kSocialSecurity = QStringLiteral("INSS");
    static inline const QString kBank = QStringLiteral("BANCO");
    static inline const QString kFederalRevenue = QStringLiteral("PASEP");
    static inline const QString kEnergy = QStringLiteral("ENERGIA");
    static inline const QString kWater = QStringLiteral("AGUA");
    static inline const QString kTelephone = QStringLiteral("TELEFONE");
    static inline const QString kChamber = QStringLiteral("CAMARA");

    explicit DemoSuppliers(DemoContext& ctx);

    // A creditor of the kind for a commitment of that date; the faulty
    // registrations are given once each, as the first creditors of goods
    // committed in January, so that every month's export shows them.
    int pick(DemoSupplier::Kind kind, const QDate& date);
    int institution(const QString& role) const;

private:
    void add(DemoSupplier supplier);

    DemoContext& ctx_;
    QList<int> faulty_;  // the faulty registrations
    QList<int> pending_; // faulty registrations still to be given
};

} // namespace kvbzu
