#include "cli/CliDemo.h"
#include "server/ServerProcess.h"

namespace {

// A key and a self-signed certificate for 127.0.0.1 in `dir`; false when openssl could not make them.
bool WriteCertificate(const TempFolder& dir)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-keyout"), dir.path(QStringLiteral("key.pem")), QStringLiteral("-out"),
                   dir.path(QStringLiteral("cert.pem"))});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

// With a certificate the service speaks TLS only, and says so for the future; a certificate it cannot read
// ends it at start.
TEST(ServerTls, AnswersOverTlsOnlyAndRefusesAnUnreadableCertificate)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    ASSERT_TRUE(WriteCertificate(dir));
    const QString ini = QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"));
    {
        ServerProcess server({ini, QStringLiteral("--certificate"), dir.path(QStringLiteral("cert.pem")),
                              QStringLiteral("--key"), dir.path(QStringLiteral("key.pem"))});
        ASSERT_GT(server.port(), 0);
        httplib::SSLClient tls("127.0.0.1", server.port());
        tls.enable_server_certificate_verification(false);
        const httplib::Result health = tls.Get("/api/v1/health");
        ASSERT_TRUE(health) << httplib::to_string(health.error());
        EXPECT_EQ(health->status, 200);
        // A browser that met the service over TLS never tries it in the clear again.
        EXPECT_EQ(health->get_header_value("Strict-Transport-Security"), "max-age=31536000");
        const httplib::Result plain = server.client()->Get("/api/v1/health");
        EXPECT_FALSE(plain && plain->status == 200);
    }

    QProcess broken;
    broken.start(QStringLiteral(VMDISPO_SERVER_PROGRAM),
                 {ini, QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                  QStringLiteral("--certificate"), dir.path(QStringLiteral("key.pem")),
                  QStringLiteral("--key"), dir.path(QStringLiteral("cert.pem"))});
    ASSERT_TRUE(broken.waitForFinished(60000));
    EXPECT_EQ(broken.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(broken.readAllStandardError()),
              QStringLiteral("Zertifikat oder Schlüssel kann nicht gelesen werden.\n"));
}

} // namespace
