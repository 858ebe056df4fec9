"""fracture pictures."""

from art import picture, grouped  # noqa: F401
from common import *  # noqa: F401,F403
