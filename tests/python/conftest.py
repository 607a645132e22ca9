import pytest
from PyQt6.QtWidgets import QApplication


@pytest.fixture(scope="session")
def app():
    """The one QApplication of the test process."""
    return QApplication.instance() or QApplication([])
