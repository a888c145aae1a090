// The sign-in page: its form comes from the ksvPrefs labels (ksvCredentials.buildForm).
document.addEventListener('DOMContentLoaded', function () {
  ksvCredentials.buildForm(false);
});
