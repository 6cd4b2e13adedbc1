/*
 * Builds a P-256 key and an X.509 certificate with OpenSSL and writes the certificate, without the
 * key, to a PEM file. The constructor works in a fixed order: fields and extensions, then the
 * signature that covers them, then the file. The accessors lend out the two handles, which the
 * destructor frees, so the object must outlive their use.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace corvalla::outside::testing {

// A key and a certificate for 127.0.0.1 made at run time, self-signed and usable as its own
// certificate authority; its PEM file is what a client that trusts it is given.
class SelfSignedCertificate {
public:
    explicit SelfSignedCertificate(const std::filesystem::path& pemFile) : pemFile_(pemFile) {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        if (key_ == nullptr || cert_ == nullptr) {
            throw std::runtime_error("OpenSSL could not make a key or certificate");
        }
        // The encoded version is zero-based: 2 means X.509 v3, the version that has extensions.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Valid from an hour ago until 24 hours from now, so a clock that runs slightly behind
        // still accepts it.
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 24L * 3600L);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, so the chain ends at this certificate.
        X509_set_issuer_name(cert_, name);
        AddExtension(NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(NID_key_usage, "critical,digitalSignature,keyCertSign");
        // Host checks look for an IP address in this extension, so the common name alone would not
        // do.
        AddExtension(NID_subject_alt_name, "IP:127.0.0.1");
        if (X509_sign(cert_, key_, EVP_sha256()) == 0) {
            throw std::runtime_error("OpenSSL could not sign the certificate");
        }
        FILE* file = std::fopen(pemFile_.c_str(), "w");
        if (file == nullptr) {
            throw std::runtime_error("Cannot write " + pemFile_.string());
        }
        PEM_write_X509(file, cert_);
        std::fclose(file);
    }
    ~SelfSignedCertificate() {
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    // A copy would free the same key and certificate a second time.
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    X509* Certificate() const { return cert_; }
    EVP_PKEY* Key() const { return key_; }
    const std::filesystem::path& PemFile() const { return pemFile_; }

private:
    void AddExtension(int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        // The certificate is passed as both issuer and subject because it signs itself.
        X509V3_set_ctx(&context, cert_, cert_, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        if (extension == nullptr) {
            throw std::runtime_error("OpenSSL could not make a certificate extension");
        }
        // The certificate stores its own copy, so the extension made here must still be freed; -1
        // appends it at the end.
        X509_add_ext(cert_, extension, -1);
        X509_EXTENSION_free(extension);
    }

    std::filesystem::path pemFile_;
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
};

}  // namespace corvalla::outside::testing
