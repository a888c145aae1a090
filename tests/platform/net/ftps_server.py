#!/usr/bin/python3
"""A loopback FTP server for the upload tests.

ftps_server.py ROOT USER PASSWORD MODE CERTDIR
MODE "tls": explicit TLS required on control and data channels, with a certificate for
127.0.0.1 made here (CERTDIR/ca.pem is what a client must trust); "plain": no TLS at all.
Prints "PORT <n>" once listening, then serves until killed.
"""
import os
import sys

from OpenSSL import SSL, crypto
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class EarlyHandshakeDTP(TLS_DTPHandler):
    """Lets a client secure the data connection before it sends the transfer command (curl
    does); the stock handler takes that early traffic for a disconnect."""

    def readable(self):
        if self._ssl_requested and not self._ssl_established:
            return True
        if not self.receive and not self._initialized:
            return False
        return super().readable()


def make_certificate(folder):
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.set_version(2)
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(int.from_bytes(os.urandom(8), "big"))
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
    ])
    cert.sign(key, "sha256")
    pem = os.path.join(folder, "ca.pem")
    both = os.path.join(folder, "server.pem")
    with open(pem, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    with open(both, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    return both


def main():
    root, user, password, mode, certdir = sys.argv[1:6]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmw")
    if mode == "tls":
        handler = TLS_FTPHandler
        handler.dtp_handler = EarlyHandshakeDTP
        both = make_certificate(certdir)
        context = SSL.Context(SSL.TLS_SERVER_METHOD)
        context.use_certificate_chain_file(both)
        context.use_privatekey_file(both)
        # Clients resume the control channel's session on the data channel.
        context.set_session_id(b"kestrova-test")
        handler.ssl_context = context
        handler.certfile = both
        handler.tls_control_required = True
        handler.tls_data_required = True
    else:
        handler = FTPHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    handler.banner = "test server ready"
    server = FTPServer(("127.0.0.1", 0), handler)
    port = server.socket.getsockname()[1]
    sys.stdout.write("PORT %d\n" % port)
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
