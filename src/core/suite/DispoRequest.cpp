#include "core/suite/DispoRequest.h"

#include "core/suite/RequestEndpoint.h"
#include "core/suite/SuitePeers.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DispoRequest)
};

// The request computes the availability before it is answered; that may take a while on a large database.
constexpr int kAnswerMs = 60000;

} // namespace

int SendDispoRequest(const QString& text, QString& message)
{
    if (!SuiteProtocol::IsSendableText(text)) {
        message = QStringLiteral(
                      "Die Anfrage wurde abgewiesen: höchstens %1 Bytes, ohne Tabulator und Zeilenumbruch.")
                      .arg(SuiteProtocol::kMaxRequestBytes);
        return 1;
    }
    QString reason;
    switch (SendSuiteRequest(kDispoRequestButton, {QStringLiteral("CLICK"), text}, kAnswerMs, &reason)) {
    case RequestResult::Answered:
        message.clear();
        return 0;
    case RequestResult::Failed:
        message = reason;
        return 1;
    case RequestResult::NoEndpoint: {
        // A folder that is refused hides a window that may well run: that is what the user must fix.
        QString refusal;
        SuiteEndpointFolder(&refusal);
        message = refusal.isEmpty() ? Text::tr("Es läuft kein VELMAR-Dispo dieses Benutzers.") : refusal;
        return 1;
    }
    case RequestResult::Refused:
    case RequestResult::NoAnswer:
        break;
    }
    message = Text::tr("VELMAR-Dispo hat die Anfrage nicht beantwortet.");
    return 1;
}
