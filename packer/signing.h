#pragma once
// Authenticode signing of the package with the vendor's certificate: osslsigncode on
// Linux, signtool on Windows.
#include <string>
#include <vector>

namespace qlx::packer {

struct SigningOptions {
  std::string certificate;   // a PKCS#12 file (.pfx, .p12) with the key
  std::string passwordFile;  // its password on the first line; "" for none
  std::string timestampUrl;  // an RFC 3161 time-stamp server; "" for none
};

// Signs the package at path in place; PackError, with the output file removed, when
// the tool is missing or fails, so no unsigned file is left under the package's name.
void SignPackage(const std::string& path, const SigningOptions& options);

// The tool's command that signs unsignedPath into signedPath (the same file with signtool).
std::vector<std::string> SigningCommand(const SigningOptions& options, const std::string& unsignedPath,
                                        const std::string& signedPath);

}  // namespace qlx::packer
