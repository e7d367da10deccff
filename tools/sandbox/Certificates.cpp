/*
 * Builds two certificates in memory with OpenSSL and returns them as PEM text: an authority that
 * signs itself, and a server certificate signed with the authority's key. Both start from the same
 * unsigned form and then gain an issuer and extensions; the signature comes last because it covers
 * all of these. A failed step throws, and the owning pointers free what was made up to then. The
 * authority's private key isn't part of the result and is freed on return, so no further
 * certificate can be signed with it.
 */
#include "sandbox/Certificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace orvex::sandbox {
namespace {

// Makes a deleter type out of an OpenSSL free function, so that a unique_ptr releases its object
// on an exception too.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION, X509_EXTENSION_free>>;

[[noreturn]] void fail(const char* what) {
    // Takes the oldest entry off OpenSSL's error queue; 0 means the queue is empty, and the reason
    // stays "unknown".
    const unsigned long code = ERR_get_error();
    char reason[256] = "unknown";
    if (code)
        ERR_error_string_n(code, reason, sizeof reason);
    throw std::runtime_error(fmt::format("cannot make the sandbox's certificates: {}: {}", what, reason));
}

void check(bool ok, const char* what) {
    if (!ok)
        fail(what);
}

Key newKey() {
    Key key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The key identifiers depend on these two: "hash" is computed from the subject's public key,
    // while "keyid" is copied from the issuer's own identifier.
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    check(extension != nullptr, "extension");
    // Position -1 appends. The certificate takes a copy, so the extension made here is still freed
    // on return.
    check(X509_add_ext(cert, extension.get(), -1) == 1, "extension");
}

/// A certificate for `key` named `commonName`, without extensions or signature.
Cert newCertificate(EVP_PKEY* key, const char* commonName) {
    Cert cert(X509_new());
    check(cert != nullptr, "certificate");
    // Versions count from zero: 2 stands for X.509 v3, the version that allows extensions.
    check(X509_set_version(cert.get(), 2) == 1, "version");
    unsigned char serial[16];
    check(RAND_bytes(serial, sizeof serial) == 1, "serial");
    serial[0] &= 0x7f; // a positive serial
    std::unique_ptr<BIGNUM, Freer<BIGNUM, BN_free>> number(BN_bin2bn(serial, sizeof serial, nullptr));
    // Writes into the certificate's own serial field, so there is no second integer to free.
    check(number && BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(cert.get())), "serial");
    check(X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr, "validity");
    // Counted from now, not from the start of validity: 30 * 24 * 3600 = 2,592,000 seconds ahead.
    check(X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600) != nullptr, "validity");
    check(X509_set_pubkey(cert.get(), key) == 1, "key");
    X509_NAME* name = X509_get_subject_name(cert.get());
    check(X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Orvex sandbox"),
                                     -1, -1, 0) == 1,
          "name");
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName), -1,
                                     -1, 0) == 1,
          "name");
    return cert;
}

std::string certificatePem(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    check(bio && PEM_write_bio_X509(bio.get(), cert) == 1, "PEM");
    char* data = nullptr;
    // data points into the buffer that the BIO owns, so the string must copy it before bio is
    // freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, std::size_t(size));
}

std::string keyPem(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    check(bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, std::size_t(size));
}

} // namespace

Certificates Certificates::make() {
    const Key authorityKey = newKey();
    const Cert authority = newCertificate(authorityKey.get(), "Orvex sandbox authority");
    check(X509_set_issuer_name(authority.get(), X509_get_subject_name(authority.get())) == 1, "issuer");
    // pathlen:0 lets this authority sign end certificates but no further authorities.
    addExtension(authority.get(), authority.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    addExtension(authority.get(), authority.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // The server's authority key identifier is read from this extension, so it must be in place
    // before the server's extensions are added.
    addExtension(authority.get(), authority.get(), NID_subject_key_identifier, "hash");
    // X509_sign returns the signature's length, and 0 on failure, hence the test for more than 0.
    check(X509_sign(authority.get(), authorityKey.get(), EVP_sha256()) > 0, "signature");

    const Key serverKey = newKey();
    const Cert server = newCertificate(serverKey.get(), "127.0.0.1");
    check(X509_set_issuer_name(server.get(), X509_get_subject_name(authority.get())) == 1, "issuer");
    addExtension(server.get(), authority.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(server.get(), authority.get(), NID_key_usage, "critical,digitalSignature");
    addExtension(server.get(), authority.get(), NID_ext_key_usage, "serverAuth");
    // Clients check the host they dialled against this list, so both the address and the name have
    // to be in it.
    addExtension(server.get(), authority.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    addExtension(server.get(), authority.get(), NID_authority_key_identifier, "keyid:always");
    check(X509_sign(server.get(), authorityKey.get(), EVP_sha256()) > 0, "signature");

    return {.authorityPem = certificatePem(authority.get()),
            .serverPem = certificatePem(server.get()),
            .serverKeyPem = keyPem(serverKey.get())};
}

} // namespace orvex::sandbox
